#include "platform/ui/HeadlessErrors.h"

#include "platform/ui/ApplicationHost.h"

#include <utility>

namespace r01::ui {

namespace {

// The innermost scope; event handlers run on the GUI thread only.
HeadlessErrors* g_current = nullptr;

} // namespace

HeadlessErrors::HeadlessErrors() : m_outer(g_current), m_collecting(!ApplicationHost::hasVisibleScreen())
{
    g_current = this;
}

HeadlessErrors::~HeadlessErrors()
{
    g_current = m_outer;
}

void HeadlessErrors::rethrow()
{
    if (m_first)
        std::rethrow_exception(std::exchange(m_first, nullptr));
}

bool HeadlessErrors::keep(std::exception_ptr error)
{
    if (!g_current || !g_current->m_collecting)
        return false;
    if (!g_current->m_first)
        g_current->m_first = std::move(error);
    return true;
}

} // namespace r01::ui

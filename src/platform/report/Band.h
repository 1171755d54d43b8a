#pragma once

#include "platform/report/Element.h"

#include <functional>
#include <vector>

namespace r01::report {

// A horizontal strip of the page. A dynamic band grows to fit wrapped memos and
// subreports; a fixed one keeps its design height.
struct Band {
    int height = 0;
    bool dynamic = false;
    std::vector<ElementPtr> elements;
    std::function<void()> beforePrint;

    ElementPtr add(Element element)
    {
        elements.push_back(std::make_shared<Element>(std::move(element)));
        return elements.back();
    }
};

} // namespace r01::report

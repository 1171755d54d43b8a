#include "platform/report/Report.h"

namespace r01::report {

namespace {

ElementPtr findIn(const Band& band, const QString& name)
{
    for (const ElementPtr& element : band.elements) {
        if (element->name == name)
            return element;
        if (element->subReport) {
            if (ElementPtr found = element->subReport->element(name))
                return found;
        }
    }
    return nullptr;
}

} // namespace

std::vector<const Band*> Report::bands() const
{
    std::vector<const Band*> all;
    for (const std::optional<Band>* band : {&header, &title, &detail, &summary, &footer}) {
        if (band->has_value())
            all.push_back(&**band);
    }
    if (group) {
        all.push_back(&group->header);
        all.push_back(&group->footer);
    }
    return all;
}

ElementPtr Report::element(const QString& name) const
{
    for (const Band* band : bands()) {
        if (ElementPtr found = findIn(*band, name))
            return found;
    }
    return nullptr;
}

} // namespace r01::report

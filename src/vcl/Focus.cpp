#include "Focus.h"

#include "Controls.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace vcl {

namespace {

std::vector<TWinControl*> windowedChildrenInTabOrder(const TWinControl& parent) {
    std::vector<TWinControl*> windowed;
    for (const auto& child : parent.Controls())
        if (auto* control = dynamic_cast<TWinControl*>(child.get())) windowed.push_back(control);
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return windowed;
}

// Every windowed control below `parent`, each before its own children.
void collectInTabOrder(const TWinControl& parent, std::vector<TWinControl*>& order) {
    for (TWinControl* control : windowedChildrenInTabOrder(parent)) {
        order.push_back(control);
        collectInTabOrder(*control, order);
    }
}

TWinControl& rootOf(TWinControl& control) {
    TWinControl* root = &control;
    while (root->Parent()) root = root->Parent();
    return *root;
}

std::vector<QWidget*> tabStops(TWinControl& root) {
    std::vector<TWinControl*> order;
    collectInTabOrder(root, order);
    std::vector<QWidget*> stops;
    for (TWinControl* control : order)
        if (control->Handle()->focusPolicy() & Qt::TabFocus) stops.push_back(control->Handle());
    return stops;
}

}  // namespace

void applyTabOrder(TWinControl& root) {
    const std::vector<QWidget*> stops = tabStops(root);
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void focusFirstTabStop(TWinControl& root) {
    for (QWidget* stop : tabStops(root))
        if (stop->isEnabled()) {
            stop->setFocus(Qt::TabFocusReason);
            return;
        }
}

void selectNextControl(TWinControl& current, bool forward) {
    std::vector<TWinControl*> order;
    collectInTabOrder(rootOf(current), order);
    std::erase_if(order, [&current](TWinControl* c) {
        return c != &current && !(c->Handle()->isVisibleTo(c->Handle()->window()) && c->Handle()->isEnabled());
    });
    const auto at = std::find(order.begin(), order.end(), &current);
    if (at == order.end() || order.size() < 2) return;
    const std::size_t index = static_cast<std::size_t>(at - order.begin());
    const std::size_t next = forward ? (index + 1) % order.size() : (index + order.size() - 1) % order.size();
    order[next]->Handle()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace vcl

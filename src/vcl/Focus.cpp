#include "Focus.h"

#include "Controls.h"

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

std::vector<TWinControl*> tabStops(TWinControl& root) {
    std::vector<TWinControl*> order;
    collectInTabOrder(root, order);
    std::erase_if(order, [](const TWinControl* control) { return !control->TabStop(); });
    return order;
}

}  // namespace

void applyTabOrder(TWinControl& root) {
    const std::vector<TWinControl*> stops = tabStops(root);
    for (std::size_t i = 1; i < stops.size(); ++i) stops[i]->Handle().FollowInTabOrder(stops[i - 1]->Handle());
}

void focusFirstTabStop(TWinControl& root) {
    for (TWinControl* stop : tabStops(root))
        if (stop->CanFocus()) {
            stop->Handle().SetFocus(true);
            return;
        }
}

void selectNextControl(TWinControl& current, bool forward) {
    std::vector<TWinControl*> order;
    collectInTabOrder(rootOf(current), order);
    std::erase_if(order, [&current](const TWinControl* c) { return c != &current && !c->CanFocus(); });
    const auto at = std::find(order.begin(), order.end(), &current);
    if (at == order.end() || order.size() < 2) return;
    const std::size_t index = static_cast<std::size_t>(at - order.begin());
    const std::size_t next = forward ? (index + 1) % order.size() : (index + order.size() - 1) % order.size();
    order[next]->Handle().SetFocus(forward);
}

bool moveFocusByArrow(TWinControl& current, TKey key) {
    switch (key) {
    case TKey::Left:
    case TKey::Up:
        selectNextControl(current, false);
        return true;
    case TKey::Right:
    case TKey::Down:
        selectNextControl(current, true);
        return true;
    default:
        return false;
    }
}

}  // namespace vcl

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

// Every windowed control below `parent`, each before its own children: a
// panel's controls stand in the panel's place.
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

// The first control after `current` in tab order (before it, going back),
// wrapping around, that `accepts`; the root counts as standing before all.
TWinControl* nextInTabOrder(TWinControl& current, bool forward, bool (*accepts)(const TWinControl&)) {
    std::vector<TWinControl*> order;
    collectInTabOrder(rootOf(current), order);
    const auto at = std::find(order.begin(), order.end(), &current);
    const std::size_t count = order.size();
    // From the root, or from outside the order, forward starts at the first
    // control and back at the last.
    std::size_t index = at == order.end() ? (forward ? count - 1 : 0) : static_cast<std::size_t>(at - order.begin());
    for (std::size_t step = 0; step < count; ++step) {
        index = forward ? (index + 1) % count : (index + count - 1) % count;
        if (order[index] != &current && accepts(*order[index])) return order[index];
    }
    return nullptr;
}

bool isFocusableTabStop(const TWinControl& control) { return control.TabStop() && control.CanFocus(); }

bool isFocusable(const TWinControl& control) { return control.CanFocus(); }

TFocusReason reasonOf(bool forward) { return forward ? TFocusReason::Forward : TFocusReason::Backward; }

}  // namespace

TWinControl* firstTabStop(TWinControl& root) { return nextInTabOrder(root, true, isFocusableTabStop); }

bool selectNextTabStop(TWinControl& current, bool forward) {
    TWinControl* next = nextInTabOrder(current, forward, isFocusableTabStop);
    if (next) next->Handle().SetFocus(reasonOf(forward));
    return next != nullptr;
}

void selectNextControl(TWinControl& current, bool forward) {
    if (TWinControl* next = nextInTabOrder(current, forward, isFocusable)) next->Handle().SetFocus(reasonOf(forward));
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

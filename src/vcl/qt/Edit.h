// The one-line field: a QLineEdit whose every change of text reaches its
// framework control, in the code page and with whether it fits there.
#pragma once

#include "NativeWidget.h"

#include <QLineEdit>

namespace vcl::qt {

class NativeEdit final : public NativeWidget<TNativeWindow, QLineEdit> {
public:
    NativeEdit(TEdit& owner, std::string_view name, QWidget& parent);
    void SetText(std::string_view text) override;
};

}  // namespace vcl::qt

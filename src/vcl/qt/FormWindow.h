// A form's top-level window: every close request goes to the form's Close.
#pragma once

#include "Surface.h"

namespace vcl {
class TForm;
}

namespace vcl::qt {

class FormWindow : public Surface {
public:
    explicit FormWindow(TForm& form);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& form_;
};

}  // namespace vcl::qt

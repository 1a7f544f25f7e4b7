// What a control is to a screen reader, where its kind does not say enough.
#pragma once

namespace vcl {

enum class TAccessibleRole {
    Default,       // by kind: a form is a frame, a label a label; a picture is not listed unless named
    None,          // not listed: decoration that shows no text
    Frame,         // an application's main window
    Dialog,        // a window that asks for or tells something and then goes
    Pane,          // a panel that holds other controls
    PushButton,
    Text,          // a box of text
    List,          // a list of rows to choose from
    Label,
    Heading,
    StatusBar,     // read by the screen reader's status bar command
    Notification,  // spoken by itself when it comes into view
    Image,
};

}  // namespace vcl

/*
 * Titles the application, creates the dictionary window before the About box, and runs the event
 * loop.
 */
#include "Program.h"

#include "About.h"
#include "Main.h"
#include "vcl/Application.h"

int RunDictionary(vcl::TApplication& application) {
    application.SetTitle("Kvarzel Slang Dictionary");
    application.CreateForm(Mainbox);
    application.CreateForm(Aboutbox);
    return application.Run();
}

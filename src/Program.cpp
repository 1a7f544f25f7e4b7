#include "Program.h"

#include "About.h"
#include "Main.h"

int RunDictionary(vcl::TApplication& application) {
    application.Initialize();
    application.SetTitle("Kvarzel Slang Dictionary");
    application.CreateForm(Mainbox);
    application.CreateForm(Aboutbox);
    return application.Run();
}

#include "Program.h"

#include "About.h"
#include "Find.h"
#include "Main.h"
#include "vcl/Application.h"

int RunDictionary(vcl::TApplication& application) {
    application.SetTitle("Kvarzel Slang Dictionary");
    application.CreateForm(Mainbox);
    application.CreateForm(Aboutbox);
    application.CreateForm(Findbox);
    return application.Run();
}

/*
 * Brings the registration of the hero kits together behind one call, which sets up the stacked
 * marks first and then runs each kit's own function. Adding a kit takes two edits here, its
 * declaration and its call; with the declaration alone it compiles but adds no templates.
 */
#include "heroes/heroes.h"

#include "heroes/ekko/ekko_dau_an.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAkali();
void RegisterAshe();
void RegisterEkko();
void RegisterFiora();
void RegisterIre();
void RegisterJhin();
void RegisterJinX();
void RegisterKatarina();
void RegisterLeona();
void RegisterLucian();
void RegisterPyke();
void RegisterVayne();
void RegisterVi();
void RegisterWarwick();
void RegisterYasuo();
void RegisterYi();
void RegisterZed();

void RegisterHeroes() {
    RegisterStackedMarks();
    RegisterAkali();
    RegisterAshe();
    RegisterEkko();
    RegisterFiora();
    RegisterIre();
    RegisterJhin();
    RegisterJinX();
    RegisterKatarina();
    RegisterLeona();
    RegisterLucian();
    RegisterPyke();
    RegisterVayne();
    RegisterVi();
    RegisterWarwick();
    RegisterYasuo();
    RegisterYi();
    RegisterZed();
}

}  // namespace ember

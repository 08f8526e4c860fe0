#include "heroes/heroes.h"

#include "heroes/ekko/ekko_dau_an.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAkali();
void RegisterAshe();
void RegisterFiora();
void RegisterJhin();
void RegisterJinX();
void RegisterKatarina();
void RegisterLeona();
void RegisterLucian();
void RegisterYasuo();
void RegisterYi();

void RegisterHeroes() {
    RegisterStackedMarks();
    RegisterAkali();
    RegisterAshe();
    RegisterFiora();
    RegisterJhin();
    RegisterJinX();
    RegisterKatarina();
    RegisterLeona();
    RegisterLucian();
    RegisterYasuo();
    RegisterYi();
}

}  // namespace ember

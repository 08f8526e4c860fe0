#include "heroes/heroes.h"

#include "heroes/ekko/ekko_dau_an.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterFiora();
void RegisterJhin();
void RegisterJinX();
void RegisterKatarina();
void RegisterLeona();
void RegisterLucian();
void RegisterYi();
void RegisterZed();

void RegisterHeroes() {
    RegisterStackedMarks();
    RegisterAshe();
    RegisterFiora();
    RegisterJhin();
    RegisterJinX();
    RegisterKatarina();
    RegisterLeona();
    RegisterLucian();
    RegisterYi();
    RegisterZed();
}

}  // namespace ember

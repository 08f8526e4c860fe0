#include "heroes/heroes.h"

#include "heroes/ekko/ekko_dau_an.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterJhin();
void RegisterJinX();
void RegisterKatarina();
void RegisterLeona();
void RegisterLucian();
void RegisterPyke();
void RegisterYi();

void RegisterHeroes() {
    RegisterStackedMarks();
    RegisterAshe();
    RegisterJhin();
    RegisterJinX();
    RegisterKatarina();
    RegisterLeona();
    RegisterLucian();
    RegisterPyke();
    RegisterYi();
}

}  // namespace ember

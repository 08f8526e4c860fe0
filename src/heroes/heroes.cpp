#include "heroes/heroes.h"

#include "heroes/ekko/ekko_dau_an.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterJhin();
void RegisterJinX();
void RegisterLeona();
void RegisterLucian();
void RegisterWarwick();
void RegisterYi();

void RegisterHeroes() {
    RegisterStackedMarks();
    RegisterAshe();
    RegisterJhin();
    RegisterJinX();
    RegisterLeona();
    RegisterLucian();
    RegisterWarwick();
    RegisterYi();
}

}  // namespace ember

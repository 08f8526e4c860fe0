#include "heroes/heroes.h"

#include "heroes/ekko/ekko_dau_an.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterJhin();
void RegisterLeona();
void RegisterLucian();
void RegisterVi();
void RegisterYi();

void RegisterHeroes() {
    RegisterStackedMarks();
    RegisterAshe();
    RegisterJhin();
    RegisterLeona();
    RegisterLucian();
    RegisterVi();
    RegisterYi();
}

}  // namespace ember

#include "heroes/heroes.h"

#include "heroes/ekko/ekko_dau_an.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterLeona();
void RegisterLucian();
void RegisterVayne();
void RegisterYi();

void RegisterHeroes() {
    RegisterStackedMarks();
    RegisterAshe();
    RegisterLeona();
    RegisterLucian();
    RegisterVayne();
    RegisterYi();
}

}  // namespace ember

#include "heroes/heroes.h"

#include "heroes/ekko/ekko_dau_an.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAkali();
void RegisterAshe();
void RegisterJhin();
void RegisterLeona();
void RegisterLucian();
void RegisterYi();

void RegisterHeroes() {
    RegisterStackedMarks();
    RegisterAkali();
    RegisterAshe();
    RegisterJhin();
    RegisterLeona();
    RegisterLucian();
    RegisterYi();
}

}  // namespace ember

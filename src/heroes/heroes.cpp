#include "heroes/heroes.h"

#include "heroes/ekko/ekko_dau_an.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterEkko();
void RegisterLeona();
void RegisterYi();

void RegisterHeroes() {
    RegisterStackedMarks();
    RegisterAshe();
    RegisterEkko();
    RegisterLeona();
    RegisterYi();
}

}  // namespace ember

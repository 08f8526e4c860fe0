#include "heroes/heroes.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterKatarina();
void RegisterLeona();
void RegisterYi();

void RegisterHeroes() {
    RegisterAshe();
    RegisterKatarina();
    RegisterLeona();
    RegisterYi();
}

}  // namespace ember

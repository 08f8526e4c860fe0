#pragma once

namespace ember {

class Object;
class UIController;

/// Makes `root` the whole menu, showing the home page. The start-up sequence then calls the shell's `OnStart`.
UIController& BuildMenu(Object& root);

}  // namespace ember

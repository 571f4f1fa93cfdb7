// The main window's hints: tooltips on or off, the hint numbers of its controls, the tooltip hook.
#include "Form2.h"

void TForm2::AttachWindowHints() {}

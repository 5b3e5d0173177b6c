// Procedures of the window whose work belongs to parts of the program that are not built
// yet. Each does the least that keeps the start and the end sound: nothing is shown that
// is not known, and nothing is stored that was not read.
#include "raderuzado/ui/frmWallpapers.h"

#pragma once

// Qt's own texts (file dialog buttons, context menus of text boxes, standard buttons) in
// German, to match the programs' German windows. Without the translation files installed
// they stay English.
namespace QtTexts {

void installGerman();

}  // namespace QtTexts

#pragma once
// The table of the 20 modules, one row each: menu item, toolbar tooltip, title, options caption,
// project extension, calculation window, whether the menus and the module toolbar show it, and
// the file-dialog filter. Module 12 is the retaining wall, whose kind the main window keeps.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dunor {

struct RigaModulo {
    int indice;
    const char* voce_menu;     // "&Trave Continua"
    const char* tooltip;       // of the module toolbar's button
    const char* titolo;        // "TRAVE CONTINUA"; empty for module 20
    const char* caption_opz;   // "Opzioni Trave Continua"
    const char* estensione;    // ".trc"; empty for module 20
    const char* finestra;      // the window's Name ("TraveCon"); empty when it opens no window
    bool mostrato;             // shown in the "&Struttura" menu and the module toolbar
    const char* filtro;        // "Trave continua (*.TRC)|*.trc"
};

// Row i (1 … 20); any other index raises error 9.
const RigaModulo& RigaTabellaModuli(int i);

// The module whose projects have the extension (compared in lower case); 0 for none.
int ModuloDaEstensione(std::string_view estensione);

// The three kinds of retaining wall, in the order of the submenu and the drop-down.
inline constexpr std::array<const char*, 3> kTipiMuro = {"Muro a gravità", "Muro a mensola", "Muro di cantina"};
inline constexpr int kModuloMuro = 12;
inline constexpr int kModuloSezioni = 19;

// The key of a window's block of "Dunor.ini": its Name in capitals, the wall kind for module 12.
std::string ChiaveBloccoIni(int modulo, std::string_view tipo_muro);
// A line that heads a block of "Dunor.ini": "***" and the key of a window of the table (a user
// text that merely begins with "***" is not one).
bool IntestazioneBloccoIni(std::string_view riga);
// A line that heads a module block of "Dunor.cfg": "***" and a module index 1 … 20.
bool IntestazioneBloccoCfg(std::string_view riga);

// The arguments of AnalisiCarichi for a module, one call each; empty when the module is not
// called ("" stands for a call without argument).
std::vector<std::string> ArgomentiAnalisiCarichi(int modulo);

}  // namespace dunor

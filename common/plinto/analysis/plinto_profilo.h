#pragma once
// The little that tells apart the two modules on one footing record: their index, window name,
// project extension, the keys of their blocks in "Dunor.ini" and "Dunor.cfg", the caption, and
// the meaning of the body's X-side line of the column offset, and what a given service pressure
// switches off.

namespace dunor {

// What 1 means on the body's line of the X side of the column offset.
enum class LatoEccXNelFile {
    UnoSinistra,  // 1 "Sinistra", 0 "Destra"
    UnoDestra,    // 1 "Destra", 0 "Sinistra"
};

struct ProfiloPlinto {
    int Modulo;                // index in the module table
    const char* Finestra;      // the window's Name
    const char* Estensione;    // the projects' extension
    const char* ChiaveIni;     // the header of its block of "Dunor.ini"
    const char* ChiaveCfg;     // the header of its block of "Dunor.cfg"
    const char* Titolo;        // the window's caption before a project is loaded
    LatoEccXNelFile LatoEccX;  // the convention of the body's X-side line
    // The safety factor's box (27) switched off while "Carico limite di esercizio" gives the
    // service pressure, which it then does not divide; else only the method switches it.
    bool SicurezzaSpentaConCaricoDato;
};

}  // namespace dunor

#pragma once
// The open module and the module table of the program-wide state.
#include <array>
#include <string>

#include "common/stato.h"

namespace platform {
class MdiForm;
}

namespace dunor {

class FinestraCalcolo;

inline constexpr int kNumeroModuli = 20;

// Whether the project changed since it was last saved, set and read as a bool, with the count of
// the edits made: each setting to true counts one, and ContaModifica counts a change that a save
// does not ask about (options confirmed in their dialog). What was made from the data (the report)
// tells by the count whether anything was edited since, whatever saves came between.
class ModificheProgetto {
public:
    ModificheProgetto& operator=(bool modificati) {
        modificati_ = modificati;
        if (modificati) ++conteggio_;
        return *this;
    }
    operator bool() const { return modificati_; }
    void ContaModifica() {
        ++conteggio_;
        ++opzioni_;
    }
    unsigned long Conteggio() const { return conteggio_; }
    // The changes ContaModifica counted (options confirmed), apart from the others.
    unsigned long ConteggioOpzioni() const { return opzioni_; }

private:
    bool modificati_ = false;
    unsigned long conteggio_ = 0;
    unsigned long opzioni_ = 0;
};

struct StatoModulo {
    int IndiceModulo = 0;                 // 1 … 20, 0 when none is chosen
    FinestraCalcolo* FormModulo = nullptr;  // the open calculation window
    bool ModuloAperto = false;
    // Indexed by module 1 … 20; element 0 (empty) stands for no module.
    std::array<std::string, kNumeroModuli + 1> TitoloModulo{};
    std::array<std::string, kNumeroModuli + 1> CaptionOpzModulo{};
    std::array<std::string, kNumeroModuli + 1> FiltroModulo{};
    bool FormCaricato = false;   // false while a window loads: its change events do nothing
    bool GrigliaPronta = false;  // false while a window with grids loads
    ModificheProgetto DatiModificati;  // the project changed since it was last saved
    int NumCampi = 0;            // number of TXT_Dati boxes of the open window
    std::string PaginaOpzioni;   // page the options dialog opens on
    bool OpzioniAnnullate = false;
    int LivelloLog = 4;          // 1 in diagnostic mode, 4 otherwise
    // The main window, whose menus, toolbar and status bar the shared routines switch.
    platform::MdiForm* FinestraPrincipale = nullptr;
};

inline StatoModulo Modulo;
inline const bool registrato_Modulo = registra_azzeramento([] { Modulo = {}; });

// Holds FormCaricato false for as long as it lives and sets it when it goes, however the load it
// guards ends: a load that fails half-way must not leave every change handler of the program dead.
class LoadInCorso {
public:
    LoadInCorso() { Modulo.FormCaricato = false; }
    ~LoadInCorso() { Modulo.FormCaricato = true; }
    LoadInCorso(const LoadInCorso&) = delete;
    LoadInCorso& operator=(const LoadInCorso&) = delete;
};

// Keeps GrigliaPronta false while code rebuilds a grid, so that its cell events do nothing; the
// flag is as it was once it goes.
struct GrigliaFerma {
    bool prima = Modulo.GrigliaPronta;
    GrigliaFerma() { Modulo.GrigliaPronta = false; }
    ~GrigliaFerma() { Modulo.GrigliaPronta = prima; }
    GrigliaFerma(const GrigliaFerma&) = delete;
    GrigliaFerma& operator=(const GrigliaFerma&) = delete;
};

}  // namespace dunor

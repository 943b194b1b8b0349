#pragma once
// The module pages of the options dialog: for each module that has options, a tab control
// SSTab1(i) (i the module index) built from a few recurring frames (diameters, anchorages, text
// heights, finishes, masonry) with captions worded per module. Every control of page i carries
// the index i (txtFiMinPrinc(2) is the principal diameter of the continuous beam's page). The
// controls edit a copy of the stored options, which the dialog commits on OK.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/stato_opzioni.h"
#include "common/util/limiti_opzioni.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/image_combo.h"
#include "platform/ui/tab_control.h"

namespace dunor {

// What a module page edits: the stored module options and the load type of the finishes.
struct OpzioniPagina {
    StatoOpzioniModulo opzioni;
    int TipoCaricoFiniture = 0;
};

struct CasellaPagina;  // a text box of a page and the stored option it edits

// The modules that have a page: 1 to 7, 9 to 12, 15, 16 and 18.
const std::vector<int>& ModuliConPagina();

class PaginaModulo {
public:
    // The page of module `modulo` on `form`, hidden, editing `valori`.
    PaginaModulo(platform::Form& form, int modulo, OpzioniPagina& valori);
    ~PaginaModulo();
    PaginaModulo(const PaginaModulo&) = delete;
    PaginaModulo& operator=(const PaginaModulo&) = delete;

    int modulo() const { return modulo_; }
    platform::TabControl& SSTab1() { return *scheda_; }

    // The page's part of ImpostaPaginaModulo: tab 0 selected, the tabs the module does not use
    // hidden, the image combo given its four bar-end shapes.
    void imposta();
    // Every control takes its value from the copy, applying its rule, so that the computed boxes
    // and the enabled states agree with the values; the unit labels follow `sistema` ("ST", "SI").
    void riempi(const std::string& sistema);
    // The masonry boxes from chkMuratura and chkGeom (pages 2 and 16; nothing elsewhere).
    void GestioneCHK();
    // OK's check: a box of a shown tab whose number lies outside the bounds of its option in the
    // module (common/util/limiti_opzioni.h; a diameter the bar tables do not hold, a block depth
    // of 0, read from the settings or a project), or outside those the open window's data give
    // (limiti_dai_dati, whose reason the message adds), is not taken. The message for the user,
    // the box brought forward with the focus; "" when every value may be taken.
    std::string ValoreNonAmmesso();

    // Called after the page's tab changed (the dialog shows or hides its notice).
    std::function<void(int tab)> scheda_cambiata;
    // What the open window's data bound on the page's options beyond the options' own bounds
    // (the columns' anchorage, below their storeys): the boxes and OK hold to both. Unset on a
    // page whose module's window is not the one open.
    LimitiDaiDati limiti_dai_dati;

private:
    using Casella = CasellaPagina;
    template <class T, class... A>
    T& crea(A&&... a);
    platform::TextBox& casella(const std::string& nome) const;
    platform::CheckBox& spunta(const std::string& nome) const;
    double costruisci_scheda(int indice, double larghezza);
    double costruisci_elemento(platform::Container& dove, int elemento, double y, double larghezza);
    platform::TextBox& riga(platform::Container& dove, const Casella& c, const std::string& didascalia, double x,
                            double y, double larghezza_didascalia, const std::string& unita);
    void collega(platform::TextBox& box, const Casella& c);
    // The bounds the box applies, as it shows its value (none for a box without an option), and
    // the reason of an upper bound that the window's data give.
    std::pair<double, double> limiti_di(const Casella& c, std::string* motivo = nullptr) const;
    // "<option>: valore non ammesso (<testo>)." with the bounds as the box shows them, its unit
    // and `motivo` (where a bound of the data comes from) where given.
    std::string messaggio_fuori_limiti(const Casella& c, const std::string& testo, double minimo, double massimo,
                                       const std::string& motivo) const;
    void dopo_cambio(const std::string& nome);
    void peso_finitura(const std::string& riga);
    void aggiorna_stati();
    void etichette_unita(const std::string& sistema);

    platform::Form& form_;
    int modulo_;
    OpzioniPagina& valori_;
    platform::TabControl* scheda_ = nullptr;
    // Every control of the page, containers before what they hold; freed in reverse.
    std::vector<std::unique_ptr<platform::Control>> controlli_;
    std::map<std::string, platform::TextBox*> caselle_;
    std::map<std::string, const Casella*> dati_caselle_;
    std::map<std::string, platform::CheckBox*> spunte_;
    std::map<std::string, platform::Label*> etichette_;
    std::vector<platform::OptionButton*> tipo_carico_;
    platform::ImageCombo* estremi_ = nullptr;
    std::vector<bool> schede_visibili_;
};

}  // namespace dunor

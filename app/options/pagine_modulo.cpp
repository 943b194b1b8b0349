#include "app/options/pagine_modulo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "app/options/caselle.h"
#include "app/options/estremi_ferri.h"
#include "common/util/limiti_opzioni.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

using S = StatoOpzioniModulo;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Layout in twips: the page's width, the rows, and the columns of a row (caption, box, unit).
constexpr double kLarghezzaPagina = 7400;
constexpr double kInizioSchede = 480;  // below the tabs' strip
constexpr double kRiga = 360;
constexpr double kMargine = 120;
constexpr double kAltezzaCasella = 315;
constexpr double kLarghezzaCasella = 900;

// What a tab of a page is made of.
enum Elemento {
    eFiMinPrinc, eFiMinPar, eFiMinRipart, eFiMinStaf, ePassoStaf, eFiLegatura,
    eAncorDirit, eAncorL, eAncor45, eAncStaf, eTaglioSagomati, eTaglioParete, eEstremi,
    eNumSez, eLateriz, eCordolo, eRipart, ePercentFe,
    eFontTitolo, eFontTesto, eFontQuote,
    eTipoCarico, eFiniture, eTramezzi, eTompagno, eMuratura,
    eVincoliMf, eVincoliMt, eStafZonaTrave, eAvvisoFiniture,
};

struct Riquadro {
    const char* titolo;  // nullptr: the elements stand on the tab itself
    std::vector<int> elementi;
};

struct Scheda {
    const char* titolo;
    bool visibile;
    std::vector<Riquadro> riquadri;
};

const Riquadro kTesti{"Dimensioni testo", {eFontTitolo, eFontTesto, eFontQuote}};
const Scheda kQuotature{"Quotature", true, {kTesti}};

// The tabs of each page. The hook box (txtAncor45) is left off pages 2 and 6: their module
// never takes the hook length into its working values, so a box there would change nothing.
std::vector<Scheda> schede_modulo(int m) {
    switch (m) {
        case 1:
            return {{"Armatura", true,
                     {{"Diametri", {eFiMinPrinc, eFiMinRipart, eFiMinStaf, ePassoStaf}},
                      {"Ancoraggi", {eAncorDirit, eAncorL, eAncor45, eEstremi}}}},
                    {"Geometria", true, {{nullptr, {eNumSez, eLateriz, eCordolo, eRipart}}}},
                    {"Peso Proprio", true, {{nullptr, {eTipoCarico, eTramezzi, eFiniture}}}},
                    kQuotature};
        case 2:
            return {{"Armatura", true,
                     {{"Diametri", {eFiMinPrinc, eFiMinPar, eFiMinStaf, ePassoStaf}},
                      {"Ancoraggi", {eTaglioSagomati, eTaglioParete, eAncStaf, eAncorDirit, eAncorL, eEstremi}}}},
                    {"Divisioni Luce", true, {{nullptr, {eNumSez}}}},
                    {"Carichi Fissi", true, {{nullptr, {eMuratura}}}},
                    kQuotature};
        case 3:
        case 4:
            return {{"Armatura", true,
                     {{"Diametri", {eFiMinPrinc, eFiMinRipart, eFiMinStaf, ePassoStaf}},
                      {"Ancoraggi", {eAncStaf, eAncorDirit, eAncorL, eAncor45}}}},
                    {"Geometria", true, {{nullptr, {eCordolo, eLateriz}}}},
                    {"Peso Proprio", true, {{nullptr, {eTipoCarico, eFiniture}}}},
                    kQuotature};
        case 5:
            return {{"Armatura", true,
                     {{"Diametri", {eFiMinPrinc, eFiMinPar, eFiMinStaf, ePassoStaf}},
                      {"Ancoraggi", {eAncStaf, eAncorDirit, eAncorL, eAncor45}},
                      {nullptr, {ePercentFe}}}},
                    {"Geometria", true, {{nullptr, {eLateriz}}}},
                    {"Peso Proprio", true, {{nullptr, {eTipoCarico, eTramezzi, eFiniture}}}},
                    kQuotature};
        case 6:
            return {{"Armatura", true,
                     {{"Diametri", {eFiMinPrinc, eFiMinPar, eFiMinStaf, ePassoStaf}},
                      {"Ancoraggi", {eAncStaf, eTaglioParete, eTaglioSagomati, eAncorDirit, eAncorL, eEstremi}}}},
                    {"Divisioni Luce", true, {{nullptr, {eNumSez}}}},
                    {"Peso Proprio", false, {}},
                    kQuotature};
        case 7:
            return {{"Armatura", true,
                     {{"Diametri", {eFiMinPrinc, eFiMinRipart, eFiMinStaf}},
                      {"Ancoraggi", {eAncStaf, eAncorDirit, eAncorL, eAncor45, eEstremi}}}},
                    {"Divisioni", false, {}},
                    {"Peso Proprio", false, {}},
                    kQuotature};
        case 9:
            return {{"Armatura", true,
                     {{"Diametri", {eFiMinPrinc, eFiMinRipart, eFiMinStaf, ePassoStaf}},
                      {"Ancoraggi", {eAncorDirit, eAncorL, eAncor45, eEstremi}}}},
                    {"Geometria", true, {{nullptr, {eNumSez, eRipart, eCordolo, eLateriz}}}},
                    {"Peso Proprio", true, {{nullptr, {eTipoCarico, eFiniture}}}},
                    kQuotature,
                    {"Vincoli", true, {{nullptr, {eVincoliMf}}}}};
        case 10:
            return {{"Armatura", true,
                     {{"Diametri", {ePassoStaf, eFiMinStaf, eFiMinRipart, eFiMinPrinc, eFiMinPar}},
                      {"Ancoraggi", {eAncStaf, eTaglioParete, eTaglioSagomati, eAncorDirit, eAncor45, eAncorL, eEstremi}}}},
                    {"Geometria", true, {{nullptr, {eNumSez, eLateriz}}}},
                    {"Peso Proprio", true, {{nullptr, {eTipoCarico, eTompagno, eFiniture}}}},
                    kQuotature,
                    {"Vincoli", true, {{nullptr, {eVincoliMf, eVincoliMt}}}}};
        case 11:
            return {{"Armatura", true,
                     {{nullptr, {eStafZonaTrave}},
                      {"Diametri", {eFiMinPrinc, eFiMinStaf, ePassoStaf}},
                      {"Ancoraggi", {eAncStaf, eAncorDirit, eAncorL, eAncor45}}}},
                    {"Divisioni", false, {}},
                    {"Peso Proprio", false, {}},
                    kQuotature};
        case 12:
            return {{"Armatura", true,
                     {{"Diametri", {eFiLegatura, ePassoStaf, eFiMinStaf, eFiMinRipart, eFiMinPrinc}},
                      {"Ancoraggi", {eAncorL}}}},
                    {"Discretizzazione", true, {{nullptr, {eNumSez}}}},
                    kQuotature};
        case 15:
            return {{"Diametri", true, {{nullptr, {eFiMinPrinc, eFiMinPar, eFiMinStaf, ePassoStaf}}}},
                    {"Divisioni", true, {{nullptr, {eNumSez}}}},
                    {"Peso Proprio", true, {{nullptr, {eAvvisoFiniture, eFiniture}}}},
                    kQuotature};
        case 16:
            return {{"Armatura", true,
                     {{"Diametri", {eFiMinPrinc, eFiMinPar, eFiMinStaf, ePassoStaf}},
                      {"Ancoraggi", {eAncorDirit, eAncorL, eAncor45}}}},
                    {"Divisioni Luce", false, {{nullptr, {eNumSez}}}},
                    {"Carichi Fissi", true, {{nullptr, {eMuratura}}}},
                    kQuotature};
        case 18:
            return {{"Armatura", true,
                     {{"Diametri", {ePassoStaf, eFiMinStaf, eFiMinRipart, eFiMinPrinc, eFiMinPar}},
                      {"Ancoraggi", {eAncor45, eAncorL, eAncorDirit}}}},
                    {"Divisioni", false, {}},
                    {"Peso Proprio", false, {}},
                    kQuotature};
        default:
            throw std::out_of_range("options dialog: module " + std::to_string(m) + " has no options page");
    }
}

bool uno_di(int m, std::initializer_list<int> moduli) { return std::find(moduli.begin(), moduli.end(), m) != moduli.end(); }

// The captions worded per module.
std::string didascalia(int e, int m) {
    switch (e) {
        case eFiMinPrinc:
            if (m == 15) return "Diametro minimo armatura principale:";
            return uno_di(m, {2, 6, 7, 10, 12}) ? "Ø min. armatura principale" : "Ø minimo armatura principale.";
        case eFiMinPar:
            if (m == 15) return "Diametro minimo ferri di parete:";
            return uno_di(m, {2, 6, 10}) ? "Ø min. armatura di parete" : "Ø minimo armatura di parete.";
        case eFiMinRipart:
            if (m == 7) return "Ø min. armatura ripartiz.";
            if (m == 10) return "Ø min. armat. ripartizione";
            if (m == 12) return "Ø min. ripartitori";
            return "Ø minimo armatura ripartizione.";
        case eFiMinStaf:
            if (m == 15) return "Diametro minimo armatura a staffe:";
            if (m == 7) return "Ø min. armatura a staffe.";
            return uno_di(m, {2, 6, 10, 12}) ? "Ø min. armatura a staffe" : "Ø minimo armatura a staffe.";
        case ePassoStaf:
            if (m == 15) return "Passo minimo delle staffe:";
            return uno_di(m, {2, 6, 10, 12}) ? "Passo minimo delle staffe" : "Passo minimo delle staffe.";
        case eFiLegatura: return "Ø Legature";
        case eAncorDirit: return uno_di(m, {2, 10}) ? "Ancoraggio longitudinale" : "Ancoraggio diritto.";
        case eAncorL:
            if (m == 12) return "Piega minima di estremità:";
            return uno_di(m, {3, 11, 16, 18}) ? "Piega a squadro" : "Piega estremità";
        case eAncor45: return "Piega ad uncino";
        case eAncStaf: return "Ancoraggio staffa";
        case eTaglioSagomati: return "Taglio affidato ai sagomati";
        case eTaglioParete: return "Taglio affidato ai ferri di parete";
        case eEstremi: return m == 7 ? "Forma" : "";
        case eFontTitolo: return "Altezza del font per i titoli.";
        case eFontTesto: return "Altezza del font per le indicazioni.";
        case eFontQuote:
            return uno_di(m, {1, 10}) ? "Altezza del font per quotatura ferri."
                                      : "Altezza del font per la quotatura dei ferri.";
        case eNumSez:
            if (m == 15) return "Numero di divisioni da elaborare per ciascuna campata:";
            if (m == 16) return "Numero di divisioni da elaborare per la campata.";
            if (m == 12) return "Numero di sezioni di calcolo per la mensola verticale:";
            return "Numero di divisioni da elaborare per ciascuna campata.";
        case eLateriz:
            return m == 5 ? "Dimensione profondità dei blocchi di alleggerimento."
                          : "Dimensione profondità delle pignatte.";
        case eCordolo:
            if (m == 1) return "Dimensione del cordolo estremità sbalzi.";
            if (m == 4) return "Dimensione del cordolo all'estremità dello sbalzo.";
            return "Dimensione del cordolo alle estremità degli sbalzi.";
        case eRipart:
            return m == 9 ? "Luce limite per l'inserimento del travetto di ripartizione."
                          : "Luce limite inserimento travetto di ripartizione.";
        case eVincoliMf:
            return m == 10 ? "Adotta criterio di fascia per i momenti flettenti"
                           : "Adotta criterio di fascia per i momenti";
        default: return "";
    }
}

constexpr const char* kNotaVincoliMf =
    "Le sollecitazioni flettenti verranno ricercate oltre che per la trave appoggiata agli estremi, anche per la "
    "trave con gli estremi incastrati.";
constexpr const char* kNotaVincoliMt =
    "Attivando questa opzione, verranno considerate le sollecitazioni torcenti prodotte dai due schemi limite di "
    "comportamento: con pianerottoli infinitamente flessibili e infinitamente rigidi. In alternativa, le "
    "sollecitazioni torcenti saranno individuate attraverso la mediazione dei valori relativi agli schemi limite.";
constexpr const char* kAvviso = "Selezionare gli elementi da computare.";

// The check boxes and the flag each stores.
struct Spunta {
    const char* nome;
    bool S::*opzione;
};
constexpr Spunta kSpunte[] = {
    {"chkPavim", &S::OpzPavimento},       {"chkMasset", &S::OpzMassetto},     {"chkInton", &S::OpzIntonaco},
    {"chkTramez", &S::OpzTramezzi},       {"chkTompagno", &S::OpzTompagno},   {"chkMuratura", &S::OpzMuratura},
    {"chkGeom", &S::OpzMuraturaGeom},     {"chkPeso", &S::OpzMuraturaPeso},   {"chkVincoliMf", &S::OpzVincoliMf},
    {"chkVincoliMt", &S::OpzVincoliMt},   {"chkStafZonaTrave", &S::OpzStafZonaTrave},
};

bool S::*flag_di(const std::string& nome) {
    for (const Spunta& s : kSpunte)
        if (nome == s.nome) return s.opzione;
    throw std::out_of_range("options dialog: no check box " + nome);
}

// The finishes rows: check box, the row's name in its boxes, caption.
struct RigaFinitura {
    const char* spunta;
    const char* riga;
};
constexpr RigaFinitura kFiniture[] = {{"chkPavim", "Pavim"}, {"chkMasset", "Masset"}, {"chkInton", "Into"}};

}  // namespace

struct CasellaPagina {
    const char* nome;
    const char* base;  // its labels are "lbl" and "lblUM" followed by this
    double S::*d = nullptr;
    int S::*i = nullptr;
    bool numerica = true;  // the numeric key filter; otherwise any key passes
    // The option whose bounds the box applies (common/util/limiti_opzioni.h): on leaving, a
    // number outside them becomes the nearer one; OK takes none outside them.
    std::optional<OpzioneModulo> voce;
    double fattore = 1;  // the box shows fattore × the stored value
    double quota = 0;    // a stored share above it turns the text into quota × fattore
    bool calcolata = false;  // read-only: shows what other boxes give

    double leggi(const S& s) const { return d ? s.*d : static_cast<double>(s.*i); }
    void scrivi(S& s, double v) const {
        if (d) {
            s.*d = v;
        } else {
            // The number of divisions is kept whole, rounded to the nearest with halves to even as
            // every whole option is; what does not fit a 16-bit number is refused when the
            // options are applied.
            const double limite = 1e9;
            s.*i = static_cast<int>(std::nearbyint(std::clamp(v, -limite, limite)));
        }
    }
};

namespace {

using L = OpzioneModulo;

const CasellaPagina kCaselle[] = {
    {"txtFiMinPrinc", "FiMinPrinc", &S::OpzFiMinPrinc, nullptr, true, L::FiMinPrinc},
    {"txtFiMinPar", "FiMinPar", &S::OpzFiMinPar, nullptr, true, L::FiMinPar},
    {"txtFiMinRipart", "FiMinRipart", &S::OpzFiMinRipart, nullptr, true, L::FiMinRipart},
    {"txtFiLegatura", "FiLegatura", &S::OpzFiLegatura, nullptr, true, L::FiLegatura},
    {"txtFiMinStaf", "FiMinStaf", &S::OpzFiMinStaf, nullptr, true, L::FiMinStaf},
    {"txtPassoStaf", "PassoStaf", &S::OpzPassoMinStaf, nullptr, true, L::PassoMinStaf},
    {"txtNumSez", "NumSez", nullptr, &S::OpzNumSez, false, L::NumSezCampata},
    {"txtTaglioSagomati", "TaglioSagomati", &S::OpzTaglioSagomati, nullptr, false, L::TaglioSagomati, 100, 0.4},
    {"txtTaglioParete", "TaglioParete", &S::OpzTaglioParete, nullptr, false, L::TaglioParete, 100, 0.5},
    {"txtAncorDirit", "AncorDirit", &S::OpzAncorDiritto, nullptr, false, L::AncorDiritto},
    {"txtAncorL", "AncorL", &S::OpzAncorL, nullptr, false, L::AncorL},
    {"txtAncor45", "Ancor45", &S::OpzAncorUncino, nullptr, false, L::AncorUncino},
    {"txtAnc_staf", "Anc_staf", &S::OpzAncStaf, nullptr, false, L::AncStaf},
    {"txtCordolo", "Cordolo", &S::OpzCordolo, nullptr, false, L::Cordolo},
    {"txtLateriz", "Lateriz", &S::OpzLateriz, nullptr, false, L::Lateriz},
    {"txtIncTompagno", "IncTompagno", &S::OpzIncTompagno, nullptr, false, L::IncTompagno},
    {"txtRipart", "Ripart", &S::OpzLuceRipart, nullptr, true, L::LuceRipart},
    {"txtFontQuote", "FontQuote", &S::OpzAltQuote, nullptr, true, L::AltQuote},
    {"txtFontTesto", "FontTesto", &S::OpzAltTesto, nullptr, true, L::AltTesto},
    {"txtFontTitolo", "FontTitolo", &S::OpzAltTitolo, nullptr, true, L::AltTitolo},
    {"txtIncTram", "IncTram", &S::OpzIncTramezzi, nullptr, true, L::IncTramezzi},
    {"txtIncMuratura", "IncMuratura", &S::OpzIncMuratura, nullptr, true, L::IncMuratura},
    {"txtSpessPavim", "SpessPavim", &S::OpzSpessPavimento, nullptr, true, L::SpessPavimento},
    {"txtPSPavim", "PSPavim", &S::OpzPSPavimento, nullptr, true, L::PSPavimento},
    {"txtSpessMasset", "SpessMasset", &S::OpzSpessMassetto, nullptr, true, L::SpessMassetto},
    {"txtPSMasset", "PSMasset", &S::OpzPSMassetto, nullptr, true, L::PSMassetto},
    {"txtSpessInto", "SpessInto", &S::OpzSpessIntonaco, nullptr, true, L::SpessIntonaco},
    {"txtPSInto", "PSInto", &S::OpzPSIntonaco, nullptr, true, L::PSIntonaco},
    {"txtAltMuratura", "AltMuratura", &S::OpzAltMuratura, nullptr, true, L::AltMuratura},
    {"txtSpessMuratura", "SpessMuratura", &S::OpzSpessMuratura, nullptr, true, L::SpessMuratura},
    {"txtPSmuratura", "PSmuratura", &S::OpzPSMuratura, nullptr, true, L::PSMuratura},
    {"txtPercentFe", "PercentFe", &S::OpzPercentFe, nullptr, true, L::PercentFe},
    {"txtPPPavim", "PPPavim", nullptr, nullptr, true, std::nullopt, 1, 0, true},
    {"txtPPMasset", "PPMasset", nullptr, nullptr, true, std::nullopt, 1, 0, true},
    {"txtPPInto", "PPInto", nullptr, nullptr, true, std::nullopt, 1, 0, true},
    {"txtIncidenza", "Incidenza", nullptr, nullptr, true, std::nullopt, 1, 0, true},
};

const CasellaPagina& dati(const std::string& nome) {
    for (const auto& c : kCaselle)
        if (nome == c.nome) return c;
    throw std::out_of_range("options dialog: no box " + nome);
}

}  // namespace

const std::vector<int>& ModuliConPagina() {
    static const std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 15, 16, 18};
    return v;
}

template <class T, class... A>
T& PaginaModulo::crea(A&&... a) {
    auto p = std::make_unique<T>(std::forward<A>(a)...);
    T& r = *p;
    controlli_.push_back(std::move(p));
    return r;
}

PaginaModulo::PaginaModulo(platform::Form& form, int modulo, OpzioniPagina& valori)
    : form_(form), modulo_(modulo), valori_(valori) {
    const std::vector<Scheda> s = schede_modulo(modulo);
    scheda_ = &crea<platform::TabControl>(form, "SSTab1", modulo, static_cast<int>(s.size()));
    scheda_->SetVisible(false);
    double altezza = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        scheda_->SetTabCaption(i, s[static_cast<std::size_t>(i)].titolo);
        schede_visibili_.push_back(s[static_cast<std::size_t>(i)].visibile);
        altezza = std::max(altezza, costruisci_scheda(i, kLarghezzaPagina));
    }
    scheda_->set_geometry_twips(0, 0, kLarghezzaPagina, altezza + kMargine);
    scheda_->Click = [this](int) {
        if (scheda_cambiata) scheda_cambiata(scheda_->Tab());
    };
}

PaginaModulo::~PaginaModulo() {
    while (!controlli_.empty()) controlli_.pop_back();
}

platform::TextBox& PaginaModulo::casella(const std::string& nome) const {
    auto it = caselle_.find(nome);
    if (it == caselle_.end())
        throw std::out_of_range("options page " + std::to_string(modulo_) + ": no box " + nome);
    return *it->second;
}

platform::CheckBox& PaginaModulo::spunta(const std::string& nome) const {
    auto it = spunte_.find(nome);
    if (it == spunte_.end())
        throw std::out_of_range("options page " + std::to_string(modulo_) + ": no check box " + nome);
    return *it->second;
}

double PaginaModulo::costruisci_scheda(int indice, double larghezza) {
    const Scheda s = schede_modulo(modulo_)[static_cast<std::size_t>(indice)];
    platform::TabPage& pagina = scheda_->page(indice);
    double y = kInizioSchede;
    for (const Riquadro& r : s.riquadri) {
        if (r.titolo == nullptr) {
            for (int e : r.elementi) y = costruisci_elemento(pagina, e, y, larghezza - 2 * kMargine);
            continue;
        }
        const std::string titolo = r.titolo;
        auto& fr = crea<platform::Frame>(pagina, titolo == "Dimensioni testo" ? "fraTesti" : "fra" + titolo, modulo_);
        fr.SetCaption(r.titolo);
        double yy = 300;
        for (int e : r.elementi) yy = costruisci_elemento(fr, e, yy, larghezza - 4 * kMargine);
        fr.set_geometry_twips(kMargine, y, larghezza - 2 * kMargine, yy + kMargine);
        y += yy + kMargine + kMargine;
    }
    return y;
}

platform::TextBox& PaginaModulo::riga(platform::Container& dove, const Casella& c, const std::string& testo, double x,
                                      double y, double larghezza_didascalia, const std::string& unita) {
    if (!testo.empty()) {
        auto& l = crea<platform::Label>(dove, std::string("lbl") + c.base, modulo_);
        l.SetCaption(testo);
        l.set_geometry_twips(x, y + 30, larghezza_didascalia, kAltezzaCasella - 30);
        etichette_[l.Name()] = &l;
    }
    auto& t = crea<platform::TextBox>(dove, c.nome, modulo_);
    t.set_geometry_twips(x + larghezza_didascalia + 60, y, kLarghezzaCasella, kAltezzaCasella);
    if (!unita.empty()) {
        auto& u = crea<platform::Label>(dove, std::string("lblUM") + c.base, modulo_);
        u.SetCaption(unita);
        u.set_geometry_twips(x + larghezza_didascalia + 60 + kLarghezzaCasella + 60, y + 30, 1100,
                             kAltezzaCasella - 30);
        etichette_[u.Name()] = &u;
    }
    caselle_[c.nome] = &t;
    dati_caselle_[c.nome] = &c;
    collega(t, c);
    return t;
}

void PaginaModulo::collega(platform::TextBox& t, const Casella& c) {
    t.SetBackColor(kColoreFinestra);
    t.GotFocus = [&t] { SelezionaTesto(t); };
    if (c.calcolata) {
        t.SetLocked(true);
        return;
    }
    if (c.numerica) t.KeyPress = [&t](int& KeyAscii) { FiltroNumerico(t, KeyAscii); };
    t.LostFocus = [this, &t, &c] {
        std::string motivo;
        const auto [minimo, massimo] = limiti_di(c, &motivo);
        if (minimo == -kInf && massimo == kInf) return;
        const double v = NumeroCasella(t.Text());
        if (v >= minimo && v <= massimo) return;
        // The value the box is brought to is said here, where it happens, with the bounds and
        // where a bound of the data comes from: the box then holds a value OK takes.
        const std::string scritto = t.Text().empty() ? rt::number_text(v) : t.Text();
        const double limite = v < minimo ? minimo : massimo;
        t.SetText(rt::number_text(limite));
        platform::MsgBox(messaggio_fuori_limiti(c, scritto, minimo, massimo, v > massimo ? motivo : std::string()) +
                             "\r\nViene usato il valore " + rt::number_text(limite) + ".",
                         platform::vbExclamation, form_.Caption());
    };
    t.Change = [this, &t, &c] {
        const double v = NumeroCasella(t.Text()) / c.fattore;
        if (c.quota > 0 && v > c.quota) {
            t.SetText(rt::number_text(c.quota * c.fattore));  // its Change stores the share
            return;
        }
        c.scrivi(valori_.opzioni, v);
        dopo_cambio(c.nome);
    };
}

std::pair<double, double> PaginaModulo::limiti_di(const Casella& c, std::string* motivo) const {
    if (!c.voce) return {-kInf, kInf};
    const LimiteOpzione t = LimiteOpzioneModulo(modulo_, *c.voce).value_or(LimiteDi(*c.voce));
    const LimiteDaiDati l = LimiteRistretto(t, limiti_dai_dati ? limiti_dai_dati(*c.voce) : std::nullopt);
    if (motivo) *motivo = l.motivo;
    return {l.limite.minimo * c.fattore, l.limite.massimo * c.fattore};
}

std::string PaginaModulo::messaggio_fuori_limiti(const Casella& c, const std::string& testo, double minimo,
                                                 double massimo, const std::string& motivo) const {
    // Named as the run names the option (a caption of the masonry's frame, "Altezza", says more
    // with the frame's word), with the unit its label shows in the unit system.
    const auto u = etichette_.find(std::string("lblUM") + c.base);
    const std::string unita = u != etichette_.end() ? u->second->Caption() : "";
    return NomeOpzione(modulo_, *c.voce) + ": valore non ammesso (" + testo + ").\r\nIl valore deve essere compreso fra " +
           rt::number_text(minimo) + " e " + rt::number_text(massimo) + (unita.empty() ? "" : " " + unita) + "." +
           (motivo.empty() ? "" : "\r\n" + motivo);
}

std::string PaginaModulo::ValoreNonAmmesso() {
    // The boxes the user can type into come first: a masonry geometry typed beyond its bounds
    // writes a load per metre beyond them into the box it keeps disabled, and the geometry's box
    // is the one to name.
    std::vector<std::pair<const std::string*, platform::TextBox*>> ordine;
    for (bool modificabile : {true, false})
        for (const auto& [nome, box] : caselle_)
            if ((box->Enabled() && !box->Locked()) == modificabile) ordine.push_back({&nome, box});
    for (const auto& [n, box] : ordine) {
        const std::string& nome = *n;
        const Casella& c = *dati_caselle_.at(nome);
        // Only what the module's block holds is refused: a box of an option the module keeps
        // nowhere changes nothing the module takes.
        if (c.calcolata || !c.voce || !LimiteOpzioneModulo(modulo_, *c.voce)) continue;
        std::string motivo;
        const auto [minimo, massimo] = limiti_di(c, &motivo);
        const double v = c.leggi(valori_.opzioni) * c.fattore;  // as the box shows it
        if (v >= minimo && v <= massimo) continue;
        platform::TabPage* pagina = nullptr;
        for (platform::Container* p = &box->parent(); p && !pagina; p = p->outer())
            pagina = dynamic_cast<platform::TabPage*>(p);
        // A box of a tab the page hides cannot be corrected: its value goes as it is.
        if (pagina && !scheda_->TabVisible(pagina->index())) continue;
        if (pagina && scheda_->Tab() != pagina->index()) scheda_->SetTab(pagina->index());
        platform::TextBox& t = *box;
        if (t.usable()) t.SetFocus();
        return messaggio_fuori_limiti(c, t.Text(), minimo, massimo, v > massimo ? motivo : std::string());
    }
    // The bar-end shape: a file's shape the picture list does not hold shows no picture.
    if (const auto l = LimiteOpzioneModulo(modulo_, OpzioneModulo::TipoEstremi); l && estremi_) {
        const int t = valori_.opzioni.OpzTipoEstremi;
        if (!EntroLimiti(t, *l)) {
            if (scheda_->Tab() != 0) scheda_->SetTab(0);  // the anchorages' frame of tab "Armatura"
            if (estremi_->usable()) estremi_->SetFocus();
            return NomeOpzione(modulo_, OpzioneModulo::TipoEstremi) + ": valore non ammesso (" + std::to_string(t) +
                   ").\r\nScegliere una delle forme fra " + rt::number_text(l->minimo) + " e " +
                   rt::number_text(l->massimo) + ".";
        }
    }
    return "";
}

void PaginaModulo::dopo_cambio(const std::string& nome) {
    const S& o = valori_.opzioni;
    for (const RigaFinitura& r : kFiniture)
        if (nome == std::string("txtSpess") + r.riga || nome == std::string("txtPS") + r.riga) peso_finitura(r.riga);
    if ((nome == "txtAltMuratura" || nome == "txtSpessMuratura" || nome == "txtPSmuratura") && o.OpzMuraturaGeom)
        casella("txtIncMuratura")
            .SetText(rt::number_text(o.OpzPSMuratura * (o.OpzSpessMuratura / 100) * (o.OpzAltMuratura / 100)));
    if (nome == "txtPercentFe")
        casella("txtIncidenza").SetText(o.OpzPercentFe == 0 ? std::string()
                                                            : rt::format_number(7850 * o.OpzPercentFe / 100, "0"));
}

void PaginaModulo::peso_finitura(const std::string& r) {
    const S& o = valori_.opzioni;
    const double spessore = dati_caselle_.at("txtSpess" + r)->leggi(o);
    const double peso_specifico = dati_caselle_.at("txtPS" + r)->leggi(o);
    casella("txtPP" + r).SetText(rt::number_text(spessore * peso_specifico / 100));
}

double PaginaModulo::costruisci_elemento(platform::Container& dove, int e, double y, double larghezza) {
    const double x = kMargine;
    const double did = larghezza - kLarghezzaCasella - 1100 - 2 * 60 - kMargine;
    auto testo = [&](const char* nome, const char* unita) {
        riga(dove, dati(nome), didascalia(e, modulo_), x, y, did, unita);
        return y + kRiga;
    };
    auto spunta_nuova = [&](const std::string& nome, const std::string& caption, double xx, double yy, double w) {
        auto& c = crea<platform::CheckBox>(dove, nome, modulo_);
        c.SetCaption(caption);
        c.set_geometry_twips(xx, yy, w, kAltezzaCasella);
        spunte_[nome] = &c;
        bool S::*flag = flag_di(nome);
        c.Click = [this, &c, flag, nome] {
            valori_.opzioni.*flag = c.Value() == platform::vbChecked;
            // Geometry and direct value exclude each other.
            if (nome == "chkGeom") spunta("chkPeso").SetValue(c.Value() == platform::vbChecked ? 0 : 1);
            if (nome == "chkPeso") spunta("chkGeom").SetValue(c.Value() == platform::vbChecked ? 0 : 1);
            aggiorna_stati();
        };
        return &c;
    };
    auto etichetta = [&](const std::string& nome, const std::string& caption, double xx, double yy, double w,
                         double h) {
        auto& l = crea<platform::Label>(dove, nome, modulo_);
        l.SetCaption(caption);
        l.set_geometry_twips(xx, yy, w, h);
        etichette_[nome] = &l;
        return &l;
    };
    switch (e) {
        case eFiMinPrinc: return testo("txtFiMinPrinc", "[mm]");
        case eFiMinPar: return testo("txtFiMinPar", "[mm]");
        case eFiMinRipart: return testo("txtFiMinRipart", "[mm]");
        case eFiMinStaf: return testo("txtFiMinStaf", "[mm]");
        case ePassoStaf: return testo("txtPassoStaf", "[cm]");
        case eFiLegatura: return testo("txtFiLegatura", "[mm]");
        case eAncorDirit: return testo("txtAncorDirit", "[cm]");
        case eAncorL: return testo("txtAncorL", "[cm]");
        case eAncor45: return testo("txtAncor45", "[cm]");
        case eAncStaf: return testo("txtAnc_staf", "[cm]");
        case eTaglioSagomati: return testo("txtTaglioSagomati", "[%]");
        case eTaglioParete: return testo("txtTaglioParete", "[%]");
        case eNumSez: return testo("txtNumSez", "");
        case eLateriz: return testo("txtLateriz", "[cm]");
        case eCordolo: return testo("txtCordolo", "[cm]");
        case eRipart: return testo("txtRipart", "[cm]");
        case eFontTitolo: return testo("txtFontTitolo", "[mm]");
        case eFontTesto: return testo("txtFontTesto", "[mm]");
        case eFontQuote: return testo("txtFontQuote", "[mm]");
        case eEstremi: {
            const std::string d = didascalia(e, modulo_);
            if (!d.empty()) etichetta("lblEstremi", d, x, y + 30, did, kAltezzaCasella - 30);
            estremi_ = &crea<platform::ImageCombo>(dove, "cmbEstremi", modulo_);
            estremi_->set_geometry_twips(x + did + 60, y, 1500, 420);
            estremi_->Click = [this] {
                if (estremi_->SelectedItem() >= 1) valori_.opzioni.OpzTipoEstremi = estremi_->SelectedItem();
            };
            return y + 480;
        }
        case ePercentFe: {
            const Casella& pc = dati("txtPercentFe");
            riga(dove, pc, "Percentuale di acciaio", x, y, did, "[%]");
            riga(dove, dati("txtIncidenza"), "Incidenza:", x, y + kRiga, did, "[Kg/mc]");
            etichetta("lblVolumeCls", "in volume di cls:", x + 900, y + kRiga + 30, did - 900, kAltezzaCasella - 30);
            return y + 2 * kRiga;
        }
        case eTipoCarico: {
            auto& fr = crea<platform::Frame>(dove, "fraTipoCarico", modulo_);
            fr.SetCaption("Tipologia del carico:");
            fr.set_geometry_twips(x, y, larghezza, 300 + kRiga + 60);
            const char* nomi[] = {"OpzG1", "OpzG2"};
            const char* testi[] = {"G1-strutturale", "G2-non strutturale"};
            for (int k = 0; k < 2; ++k) {
                auto& o = crea<platform::OptionButton>(fr, nomi[k], modulo_);
                o.SetCaption(testi[k]);
                o.set_geometry_twips(kMargine + k * 2800, 300, 2600, kAltezzaCasella);
                o.Click = [this, k] { valori_.TipoCaricoFiniture = k + 1; };
                tipo_carico_.push_back(&o);
            }
            return y + 300 + kRiga + 60 + kMargine;
        }
        case eAvvisoFiniture:
            etichetta("lblSelezione", kAvviso, x, y, larghezza, kAltezzaCasella);
            return y + kRiga;
        case eFiniture: {
            // Columns: the row's check box, thickness, unit weight, weight per area.
            const double c1 = x + 1900, c2 = c1 + 1200, c3 = c2 + 1200;
            etichetta("lblSpessore", "Spessore", c1, y, 1150, 240);
            etichetta("lblPesoSpecifico", "Peso Specifico", c2, y, 1150, 240);
            etichetta("lblPesoProprio", "Peso Proprio", c3, y, 1150, 240);
            etichetta("lblUMSpessore", "[cm]", c1, y + 240, 1150, 240);
            etichetta("lblUMPesoSpecifico", "[Kg/m³]", c2, y + 240, 1150, 240);
            etichetta("lblUMPesoProprio", "[Kg/m²]", c3, y + 240, 1150, 240);
            double yy = y + 540;
            for (const RigaFinitura& r : kFiniture) {
                std::string caption = std::string(r.spunta) == "chkPavim"
                                          ? (modulo_ == 10 ? "Rivestimento:" : "Pavimento:")
                                          : std::string(r.spunta) == "chkMasset" ? "Massetto:" : "Intonaco:";
                spunta_nuova(r.spunta, caption, x, yy, 1800);
                const double xs[] = {c1, c2, c3};
                const std::string nomi[] = {std::string("txtSpess") + r.riga, std::string("txtPS") + r.riga,
                                            std::string("txtPP") + r.riga};
                for (int k = 0; k < 3; ++k) {
                    const Casella& c = dati(nomi[k]);
                    auto& t = crea<platform::TextBox>(dove, c.nome, modulo_);
                    t.set_geometry_twips(xs[k], yy, 1100, kAltezzaCasella);
                    caselle_[c.nome] = &t;
                    dati_caselle_[c.nome] = &c;
                    collega(t, c);
                }
                yy += kRiga;
            }
            return yy;
        }
        case eTramezzi: {
            spunta_nuova("chkTramez",
                         modulo_ == 1 ? "Incidenza Tramezzi (G2) (in campata):" : "Incidenza Tramezzi (G2):", x, y, did);
            riga(dove, dati("txtIncTram"), "", x, y, did, "[Kg/m²]");
            return y + kRiga + 60;
        }
        case eTompagno: {
            spunta_nuova("chkTompagno", "Incidenza Tompagno (G2)", x, y, larghezza);
            riga(dove, dati("txtIncTompagno"), "Peso Specifico", x + 300, y + kRiga, did - 300, "[Kg/m³]");
            return y + 2 * kRiga + 60;
        }
        case eMuratura: {
            const bool telaio = modulo_ == 16;
            spunta_nuova("chkMuratura", telaio ? "Incidenza Muratura" : "Incidenza Muratura (G2)", x, y, larghezza);
            spunta_nuova("chkGeom", telaio ? "Geometria" : "Valutazione attraverso la geometria", x + 300,
                         y + kRiga, larghezza - 300);
            riga(dove, dati("txtAltMuratura"), "Altezza", x + 600, y + 2 * kRiga, did - 600, "[cm]");
            riga(dove, dati("txtSpessMuratura"), "Spessore", x + 600, y + 3 * kRiga, did - 600, "[cm]");
            riga(dove, dati("txtPSmuratura"), "Peso Specifico", x + 600, y + 4 * kRiga, did - 600,
                 telaio ? "[kg/m³]" : "[Kg/m³]");
            spunta_nuova("chkPeso", telaio ? "Peso" : "Immissione diretta del valore", x + 300, y + 5 * kRiga,
                         larghezza - 300);
            riga(dove, dati("txtIncMuratura"), telaio ? "Peso Distribuito" : "Peso distribuito", x + 600,
                 y + 6 * kRiga, did - 600, telaio ? "[kg/m]" : "[Kg/m]");
            return y + 7 * kRiga;
        }
        case eVincoliMf:
        case eVincoliMt: {
            const bool mf = e == eVincoliMf;
            spunta_nuova(mf ? "chkVincoliMf" : "chkVincoliMt",
                         mf ? didascalia(e, modulo_) : "Adotta criterio di fascia per i momenti torcenti", x, y,
                         larghezza);
            const double h = mf ? 720 : 1440;
            etichetta(mf ? "lblNotaMf" : "lblNotaMt", mf ? kNotaVincoliMf : kNotaVincoliMt, x + 300, y + kRiga,
                      larghezza - 300, h);
            return y + kRiga + h + kMargine;
        }
        case eStafZonaTrave:
            spunta_nuova("chkStafZonaTrave", "Inserisci staffe nella zona trave:", x, y, larghezza);
            return y + kRiga + 60;
        default:
            throw std::out_of_range("options page: element " + std::to_string(e));
    }
}

void PaginaModulo::imposta() {
    scheda_->SetTab(0);
    for (int i = 0; i < static_cast<int>(schede_visibili_.size()); ++i)
        scheda_->SetTabVisible(i, schede_visibili_[static_cast<std::size_t>(i)]);
    if (estremi_) {
        estremi_->Clear();
        estremi_->set_images(ImmaginiEstremi());
        for (int i = 1; i <= 4; ++i) estremi_->add_item("", "", i);
    }
}

void PaginaModulo::etichette_unita(const std::string& sistema) {
    if (modulo_ == 16 || (sistema != "ST" && sistema != "SI")) return;
    const bool st = sistema == "ST";
    const std::string volume = st ? "[Kg/m³]" : "[daN/m³]";
    const std::string area = st ? "[Kg/m²]" : "[daN/m²]";
    const std::string lineare = st ? "[Kg/m]" : "[daN/m]";
    auto metti = [&](const std::string& nome, const std::string& testo) {
        if (auto it = etichette_.find(nome); it != etichette_.end()) it->second->SetCaption(testo);
    };
    metti("lblUMPesoSpecifico", volume);
    metti("lblUMPesoProprio", area);
    metti("lblUMIncTram", area);
    metti("lblUMIncTompagno", volume);
    metti("lblUMPSmuratura", volume);
    metti("lblUMIncMuratura", lineare);
}

void PaginaModulo::riempi(const std::string& sistema) {
    etichette_unita(sistema);
    // The copy is read once, before any box stores into it.
    const OpzioniPagina v = valori_;
    for (auto& [nome, box] : caselle_) {
        const Casella& c = *dati_caselle_.at(nome);
        if (c.calcolata) continue;
        box->SetText(rt::number_text(c.leggi(v.opzioni) * c.fattore));
    }
    for (auto& [nome, chk] : spunte_) chk->SetValue(v.opzioni.*flag_di(nome) ? platform::vbChecked : platform::vbUnchecked);
    if (!tipo_carico_.empty()) tipo_carico_[v.TipoCaricoFiniture == 1 ? 0 : 1]->SetValue(true);
    if (estremi_) {
        const int t = v.opzioni.OpzTipoEstremi;
        estremi_->SetSelectedItem(t >= 1 && t <= estremi_->ComboItemCount() ? t : 0);
    }
    // The computed boxes from what was just filled.
    for (const RigaFinitura& r : kFiniture)
        if (caselle_.count(std::string("txtPP") + r.riga)) peso_finitura(r.riga);
    if (caselle_.count("txtPercentFe")) dopo_cambio("txtPercentFe");
    if (caselle_.count("txtAltMuratura")) dopo_cambio("txtAltMuratura");
    aggiorna_stati();
}

void PaginaModulo::aggiorna_stati() {
    auto spuntata = [&](const char* nome) { return spunta(nome).Value() == platform::vbChecked; };
    for (const RigaFinitura& r : kFiniture) {
        if (!spunte_.count(r.spunta)) continue;
        Modificabile(casella(std::string("txtSpess") + r.riga), spuntata(r.spunta));
        Modificabile(casella(std::string("txtPS") + r.riga), spuntata(r.spunta));
    }
    if (spunte_.count("chkTramez")) Modificabile(casella("txtIncTram"), spuntata("chkTramez"));
    if (spunte_.count("chkTompagno")) Abilitata(casella("txtIncTompagno"), spuntata("chkTompagno"));
    if (spunte_.count("chkMuratura")) {
        const bool muratura = spuntata("chkMuratura");
        spunta("chkGeom").SetEnabled(muratura);
        spunta("chkPeso").SetEnabled(muratura);
        GestioneCHK();
    }
}

void PaginaModulo::GestioneCHK() {
    if (!spunte_.count("chkMuratura")) return;
    const bool muratura = spunta("chkMuratura").Value() == platform::vbChecked;
    const bool geometria = spunta("chkGeom").Value() == platform::vbChecked;
    for (const char* n : {"txtAltMuratura", "txtSpessMuratura", "txtPSmuratura"})
        Abilitata(casella(n), muratura && geometria);
    Abilitata(casella("txtIncMuratura"), muratura && !geometria);
}

}  // namespace dunor

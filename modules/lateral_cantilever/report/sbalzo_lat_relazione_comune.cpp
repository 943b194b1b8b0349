// The frame of the lateral cantilever's reports.
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_comune.h"

#include <cmath>
#include <exception>

#include "common/util/vettori.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

std::optional<double> PerMetroSbalzoLat(double v, double interasse) {
    if (!(interasse > 0)) return std::nullopt;
    return v * 100 / interasse;
}

std::optional<double> FattoreStampaSbalzoLat(bool alleggerito, double interasse) {
    if (alleggerito) return 1.0;
    return PerMetroSbalzoLat(1, interasse);
}

std::optional<double> PassoFerriSbalzoLat(double interasse, int n) {
    if (!(interasse > 0) || n <= 0) return std::nullopt;
    return interasse / n;
}

namespace relazione {

namespace {

constexpr const char* kTag = "04-CFR ";
constexpr const char* kNonCreata = "La relazione non \xC3\xA8 stata creata: ";

const DatiSbalzoLat kNessunDato{};
const RisultatiSbalzoLat kNessunRisultato{};

}  // namespace

ScrittoreSbalzoLat::ScrittoreSbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c)
    : ScrittoreRelazione(box, c, kTag),
      c(c),
      d(c.Dati ? *c.Dati : kNessunDato),
      r(c.Risultati ? *c.Risultati : kNessunRisultato),
      m(r.MaterialiProgetto),
      font_(c.Font) {}

std::string ScrittoreSbalzoLat::TipoAcciaio() const { return d.TipoAcciaio.empty() ? m.TipoAcciaio : d.TipoAcciaio; }
std::string ScrittoreSbalzoLat::ClasseCls() const { return d.ClasseCls.empty() ? m.ClasseCls : d.ClasseCls; }

void ScrittoreSbalzoLat::riga(int tab_stop, const std::string& s, int dopo) {
    tab(tab_stop);
    testo(s);
    acapo(dopo);
}

void ScrittoreSbalzoLat::titoletto(const std::string& s, int dopo) {
    grassetto(true);
    testo(s);
    acapo(dopo);
    grassetto(false);
}

void ScrittoreSbalzoLat::corsivo_riga(const std::string& s) {
    corsivo(true);
    testo(s);
    acapo(1);
    corsivo(false);
}

void ScrittoreSbalzoLat::capitolo(const std::string& s) {
    dimensione(11);
    box.SetSelUnderline(true);
    testo(s);
    acapo(2);
    box.SetSelUnderline(false);
    dimensione(base);
}

void ScrittoreSbalzoLat::riga_pedice(int tab_stop, const std::string& prima, const char* ped, const std::string& resto,
                                     int dopo) {
    tab(tab_stop);
    testo(prima);
    pedice(ped);
    testo(")\t" + resto);
    acapo(dopo);
}

void ScrittoreSbalzoLat::controllo(bool fallisce, const std::function<void()>& corpo) {
    verifica(fallisce);
    corpo();
    fine_riga();
}

std::string ScrittoreSbalzoLat::stampa(std::optional<double> v, const char* formato) const {
    return v ? F(*v, formato) : std::string(kNonCalcolabileSbalzoLat);
}

void ScrittoreSbalzoLat::apertura() {
    inizio();
    tab(40);
    dimensione(base);
    const std::string t = cornice.TitoloModulo.empty() ? std::string("Sbalzo laterale") : cornice.TitoloModulo;
    testo(rt::ucase(rt::trim(t)) + " IN C.A. ");
    acapo(2);
    grassetto(false);
    sinistra();
}

void ScrittoreSbalzoLat::schema_statico(int dopo_titolo) {
    titoletto("Schema statico:", dopo_titolo);
    testo("Lo schema di calcolo adottato \xC3\xA8 quello di trave a mensola vincolata ");
    testo("alla trave di bordo e bilanciata dai travetti di contrappeso del ");
    testo("retrostante solaio.");
    acapo(2);
}

void ScrittoreSbalzoLat::pianta() {
    // The plan from its file: the user's clipboard is never touched, a missing file is named
    // after the save.
    figura("_Pianta.bmp");
    acapo(1);
}

void ScrittoreSbalzoLat::geometria(bool con_coeff_omog) {
    titoletto("  Geometria:");
    tab(525);
    const auto g = [&](const char* et, double v) { riga(525, std::string(et) + "\t[cm] " + W(v)); };
    g("Luce sbalzo laterale", d.LuceSbalzo);
    g("Altezza sbalzo laterale", d.AltezzaSbalzo);
    g("Base trave di bordo", d.BaseTraveBordo);
    g("Altezza trave di bordo", d.AltezzaTraveBordo);
    g("Altezza Solaio", d.AltezzaSolaio);
    g("Spessore Soletta", d.SpessoreSoletta);
    g("Interasse Travetti", d.InterasseTravetti);
    g("Spessore Travetti", d.SpessoreNervatura);
    g("Larghezza fascia piena", d.FasciaPiena);
    riga(525, "Copriferro\t[cm] " + W(d.Copriferro), con_coeff_omog ? 1 : 2);
    if (con_coeff_omog) riga(560, "Coefficiente di omogeneizzazione\t" + F(d.CoeffOmog, "#"), 2);
}

void ScrittoreSbalzoLat::contrappeso_forze() {
    titoletto("  Travetti di contrappeso: ");
    riga(525, "Base\t[cm] " + W(r.BaseTraveContrappeso));
    riga(525, "Altezza\t[cm] " + W(d.AltezzaSolaio));
    riga(525, "Interasse\t[cm] " + W(r.InterasseContrappeso));
    // The joist's own moment Mw and its shear 3 Fn next to the edge beam.
    riga(ts(513), "Momento \t" + Um() + W(r.MomentoTraveContrappeso));
    riga(ts(529), "Taglio \t" + U() + W(r.TaglioTraveContrappeso));
    riga(518, "Armatura Inferiore\t[cm\xC2\xB2] " + F(r.AreaFerroInfTraveNec, "0.00") + " (" + r.FerriInfTrave + ")");
    riga(518, "Armatura Superiore\t[cm\xC2\xB2] " + F(r.AreaFerroSupTraveNec, "0.00") + " (" + r.FerriSupTrave + ")");
    riga(501, "Armatura a staffe necessaria\t[cm\xC2\xB2/m] " + F(r.AreaStaffeNec, "0.00") + " (" + r.StaffeTrave + ")", 2);
}

void ScrittoreSbalzoLat::sbalzo_forze(int tab_diametri, bool ta) {
    const bool alleggerito = r.SbalzoAlleggerito == 1;
    titoletto(alleggerito ? "  Sbalzo laterale (per un travetto) " : "  Sbalzo laterale ");
    const double i = d.InterasseTravetti;
    const std::optional<double> k = FattoreStampaSbalzoLat(alleggerito, i);
    const auto per = [&](double v) { return k ? std::optional<double>(v * *k) : std::nullopt; };
    if (alleggerito) {
        riga(ts(513), "Momento massimo\t" + Um() + stampa(r.MomentoTravetto, "0"));
        riga(ts(529), "Taglio massimo\t" + U() + stampa(r.TaglioTravetto, "0"));
        riga(518, "Armatura principale\t[cm\xC2\xB2] " + F(r.AreaFerroTravettoNec, "0.0") + " (" + r.FerriSbalzo + ")");
    } else {
        // The allowable-stress report writes the moment's label padded, without its tab.
        riga(ts(513), std::string(ta ? "Momento massimo     " : "Momento massimo\t") + Um() + stampa(per(r.MomentoTravetto), "0"));
        riga(ts(529), "Taglio massimo\t" + U() + stampa(per(r.TaglioTravetto), "0"));
        riga(501, "Armatura principale necessaria\t[cm\xC2\xB2/m] " + stampa(per(r.AreaFerroTravettoNec), "0.00"));
        riga(525, "Passo armatura principale\t[cm] " + stampa(PassoFerriSbalzoLat(i, r.NumFerriTravetto), "0.0"));
        riga(tab_diametri, "Diametri utilizzati\t(" + r.FerriSbalzo + ") / " + rt::number_text(i) + " cm");
    }
    riga(560, "Armatura di ripartizione\t" + r.FerriRipartizione, ta ? 2 : 1);
}

void ScrittoreSbalzoLat::computo() {
    capitolo("3.  COMPUTO MATERIALI");
    if (!c.Computo) throw rt::Error(rt::kInvalidCall, "manca il computo delle armature");
    CreaRTF_tabelleSbalzoLat(box, *c.Computo, NumTabella);
    PesoFerri = c.Computo->PesoTotaleAlMetro;
    riga(529, "Armatura per metro di sbalzo (" + TipoAcciaio() + ")\t[kg] " + F(ArrotondaEccesso(PesoFerri), "0"));
}

EsitoRelazione ScriviRelazioneSbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c,
                                        const std::function<void(ScrittoreSbalzoLat&)>& corpo) {
    ScrittoreSbalzoLat w(box, c);
    if (!c.Dati || !c.Risultati || !c.Risultati->Riuscito || !c.Computo)
        return interrotta(w, kNonCreata, "manca una verifica riuscita delle armature.");
    const auto fine = [&](const std::string& motivo) {
        rt::log_trapped_error(kTag, 0, 5, motivo);
        return interrotta(w, kNonCreata, motivo + ".");
    };
    try {
        w.NumTabella = 0;
        corpo(w);
    } catch (const rt::Error& x) {
        return fine("errore " + std::to_string(x.number()) + " (" + std::string(x.description()) + ")");
    } catch (const std::exception& x) {
        return fine(x.what());
    }
    EsitoRelazione e = w.chiusura();
    if (!e.Salvata) {
        // The earlier file no longer stands for these bars: removed, and the one cause said,
        // with the missing pictures and the verdict after it.
        EsitoRelazione x = interrotta(w, kNonCreata, "impossibile salvare il file " + rt::shown_path(e.File) + ".");
        for (const auto& s : e.Messaggi)
            if (s.rfind("Impossibile salvare", 0) != 0) x.Messaggi.push_back(s);
        return x;
    }
    return e;
}

}  // namespace relazione
}  // namespace dunor

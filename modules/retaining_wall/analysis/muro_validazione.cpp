#include "modules/retaining_wall/analysis/muro_validazione.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr int kSchedaMateriali = 0, kSchedaGeometria = 1, kSchedaTerreno = 2;

double radianti(double gradi) { return gradi * std::numbers::pi / 180; }

// The design friction angle of set 2: arctan(tan φ / GammaTanPhi(2)) [rad].
double phi_progetto(const DatiMuro& d, double phi_gradi) {
    return std::atan(std::tan(radianti(phi_gradi)) / d.CoeffStatici.GammaTanPhi[kSetEquM2]);
}

double lx(const DatiMuro& d, int i) {
    return static_cast<std::size_t>(i) < d.LatoLx.size() ? d.LatoLx[static_cast<std::size_t>(i)] : 0;
}
double dh(const DatiMuro& d, int i) {
    return static_cast<std::size_t>(i) < d.LatoDh.size() ? d.LatoDh[static_cast<std::size_t>(i)] : 0;
}

int num_strati(const DatiMuro& d) {
    return std::max(0, std::min(d.NumStrati, static_cast<int>(d.Strati.size()) - 1));
}
const StratoTerreno& strato(const DatiMuro& d, int i) { return d.Strati[static_cast<std::size_t>(i)]; }

EsitoVerificaMuro fallita(std::string messaggio, int casella = -1) {
    EsitoVerificaMuro e;
    e.ok = false;
    e.messaggio = std::move(messaggio);
    e.casella = casella;
    if (casella >= 0) e.scheda = SchedaCampoMuro(casella);
    return e;
}

EsitoVerificaMuro fallita_griglia(std::string messaggio) {
    EsitoVerificaMuro e = fallita(std::move(messaggio));
    e.griglia_strati = true;
    e.scheda = kSchedaTerreno;
    return e;
}

// Test 9: the sides scanned from the wall outward. A negative horizontal length is refused too:
// the thrust cannot use such a side and would leave its results unwritten.
bool profilo_incoerente(const DatiMuro& d) {
    const int n = d.NumLatiProfilo;
    for (int i = 1; i <= n; ++i)
        if (lx(d, i) < 0) return true;
    if (n == 1) return lx(d, 1) == 0;
    for (int i = 1; i <= n; ++i) {
        if (lx(d, i) == 0 && lx(d, i + 1) == 0) return true;
        if (lx(d, i) == 0 && dh(d, i) == 0) return true;
        if (i == n && lx(d, i) == 0) return true;
    }
    return false;
}

// The first side steeper than `limite` [rad], 0 for none. A vertical side (no horizontal length)
// is a step at its abscissa, which has no slope angle: it is passed over.
int lato_ripido(const DatiMuro& d, double limite) {
    for (int i = 1; i <= d.NumLatiProfilo; ++i) {
        if (lx(d, i) == 0) continue;
        if (std::atan(dh(d, i) / lx(d, i)) > limite) return i;
    }
    return 0;
}

}  // namespace

int SchedaCampoMuro(int i) {
    if ((i >= 0 && i <= 6) || (i >= 31 && i <= 35)) return kSchedaMateriali;
    if ((i >= 7 && i <= 17) || i == 29 || i == 30 || i >= 44) return kSchedaGeometria;
    if ((i >= 18 && i <= 28) || i == 41 || i == 42 || i == 43) return kSchedaTerreno;
    return -1;
}

std::vector<LimiteDimensioneMuro> LimitiDimensioniMuro(const DatiMuro& d) {
    const bool armato = !EMuroGravita(d);
    const double c = d.Copriferro;
    const bool sperone = d.Sperone == 1;
    const bool mensola_in = d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0;
    const bool mensola_es = d.MensolaAereaEs == 1 && d.LunghezzaMensolaEs > 0;
    // A member with bars: beyond the cover; otherwise beyond nothing.
    const auto spessore = [&](int casella, const char* nome) {
        return armato ? LimiteDimensioneMuro{casella, nome, c, true, "del copriferro: "}
                      : LimiteDimensioneMuro{casella, nome, 0, true, "di "};
    };
    const auto positivo = [](int casella, const char* nome) { return LimiteDimensioneMuro{casella, nome, 0, true, "di "}; };
    const auto non_negativo = [](int casella, const char* nome) { return LimiteDimensioneMuro{casella, nome, 0, false, ""}; };
    std::vector<LimiteDimensioneMuro> l = {
        positivo(kMuroAltezzaMuro, "Altezza del muro"),
        spessore(kMuroSpessoreTesta, "Spessore in testa"),
        spessore(kMuroSpessorePiede, "Spessore al piede"),
        spessore(kMuroAltezzaFondValle, "Altezza fondazione a valle"),
        spessore(kMuroAltezzaFondCentro, "Altezza fondazione al centro"),
        positivo(kMuroAltezzaFondMonte, "Altezza fondazione a monte"),
        {kMuroLarghezzaFondazione, "Larghezza fondazione", d.SpessorePiede, true, "dello spessore al piede: "},
        non_negativo(kMuroLarghezzaSbalzoMonte, "Larghezza sbalzo interno"),
        // The toe, what the base leaves beyond the stem's foot and the heel, cannot be negative.
        {kMuroLarghezzaFondazione, "Larghezza fondazione", d.SpessorePiede + std::max(d.LarghezzaSbalzoMonte, 0.0), false, ""},
        non_negativo(kMuroProfonditaPosa, "Profondit\xC3\xA0 di posa"),
    };
    if (d.Falda == 1) l.push_back(non_negativo(kMuroProfonditaFalda, "Profondit\xC3\xA0 falda"));
    if (sperone) {
        l.push_back(spessore(kMuroLunghezzaSperone, "Lunghezza sperone"));
        l.push_back(spessore(kMuroSpessoreSperoneIncastro, "Spessore sperone all'incastro"));
        l.push_back(non_negativo(kMuroSpessoreSperoneEstremita, "Spessore sperone all'estremit\xC3\xA0"));
        l.push_back(non_negativo(kMuroPosizioneSperone, "Posizione sperone"));
    }
    if (d.MensolaAereaIn == 1) l.push_back(non_negativo(kMuroLunghezzaMensolaAerea, "Lunghezza mensola aerea intradosso"));
    if (mensola_in) {
        l.push_back(non_negativo(kMuroPosizioneMensolaAerea, "Posizione mensola aerea intradosso"));
        l.push_back(spessore(kMuroSpessoreMensolaAereaIncastro, "Spessore mensola aerea intradosso all'incastro"));
        l.push_back(positivo(kMuroSpessoreMensolaAereaEstremita, "Spessore mensola aerea intradosso all'estremit\xC3\xA0"));
    }
    if (d.MensolaAereaEs == 1) l.push_back(non_negativo(kMuroLunghezzaMensolaEs, "Lunghezza mensola aerea estradosso"));
    if (mensola_es) {
        l.push_back(non_negativo(kMuroPosizioneMensolaEs, "Posizione mensola aerea estradosso"));
        l.push_back(spessore(kMuroSpessoreMensolaEsIncastro, "Spessore mensola aerea estradosso all'incastro"));
        l.push_back(positivo(kMuroSpessoreMensolaEsEstremita, "Spessore mensola aerea estradosso all'estremit\xC3\xA0"));
    }
    // The slope check's slices: narrower ones only multiply the slices of a circle.
    l.push_back({kMuroAmpiezzaStrisce, "Ampiezza delle strisce", kAmpiezzaStrisceMinima, false, ""});
    return l;
}

EsitoVerificaMuro ControllaCampiVuoti(const DatiMuro& d, const std::function<bool(int)>& puo_fuoco) {
    for (int i = 0; i < kNumCampiMuro; ++i) {
        if (!d.TestoDati[static_cast<std::size_t>(i)].empty()) continue;
        if (puo_fuoco && !puo_fuoco(i)) continue;
        EsitoVerificaMuro e = fallita("Campo dati vuoto non ammesso!", i);
        e.campo_vuoto = true;
        return e;
    }
    return {};
}

EsitoVerificaMuro ControllaDati(const DatiMuro& d, const std::string& acapo) {
    if (d.Copriferro < 3)
        return fallita("Copriferro=" + rt::number_text(d.Copriferro) + ": Valore non ammesso." + acapo + "Valore minimo: 3",
                       kMuroCopriferro);
    if (d.CoeffOmog == 0)
        return fallita("Coeff. omogen.=" + rt::number_text(d.CoeffOmog) + ": Valore non ammesso." + acapo +
                           "Valore consigliato: 15",
                       kMuroCoeffOmog);
    if (d.SigmaCAmm < 25) return fallita("Sigma ammissibile del cls inferiore a 25 daN/cm²", kMuroSigmaCAmm);
    if (d.SigmaFeAmm < 1200) return fallita("Sigma ammissibile del ferro inferiore a 1200 daN/cm²", kMuroSigmaFeAmm);
    const int n = num_strati(d);
    for (int i = 1; i <= n; ++i)
        if (strato(d, i).PesoSpecifico == 0 || strato(d, i).AngoloAttrito == 0)
            return fallita_griglia("Completare l'immissione dati per gli strati del terreno.");
    if (d.Falda == 1)
        for (int i = 1; i <= n; ++i)
            if (strato(d, i).PesoSaturo < strato(d, i).PesoSpecifico)
                return fallita_griglia("Il valore di gamma saturo non può essere inferiore al gamma normale.");
    const std::string sismici = "Verificare i dati sui coefficienti sismici." + acapo;
    // At 1 or above the vertical loads of the seismic combinations (times 1 − Kv) turn negative.
    if (d.KvMuro >= 1 || d.KvSito >= 1) return fallita(sismici);
    if (!EMuroCantina(d)) {
        const double theta = std::atan(d.KhMuro / (1 - d.KvMuro));
        const int f = d.StratoFondazione;
        const double phid = f >= 1 && f <= n ? phi_progetto(d, strato(d, f).AngoloAttrito) : 0;
        if (theta < 0 || theta > phid) return fallita(sismici);
    }
    if (profilo_incoerente(d)) return fallita("Verificare i dati del profilo terreno." + acapo);
    const double phi1 = n >= 1 ? strato(d, 1).AngoloAttrito : 0;
    if (lato_ripido(d, phi_progetto(d, phi1)) > 0)
        return fallita("Inclinazione del terrapieno superiore all'angolo di attrito." + acapo);
    if (EMuroCantina(d)) {
        const double phi0 = std::atan(std::tan(radianti(2.0 / 3.0 * phi1)) / d.CoeffStatici.GammaTanPhi[kSetEquM2]);
        if (const int i = lato_ripido(d, phi0); i > 0)
            return fallita("Inclinazione del terrapieno (" + std::to_string(i) + ")" + acapo +
                           "superiore all'angolo di attrito." + acapo);
    }
    for (int i = 1; i < n; ++i)
        if (strato(d, i).NumLatiProfiloInf == 0)
            return fallita("Completare l'immissione dati per il profilo strati del terreno.");
    for (int i = 1; i <= n; ++i)
        if (strato(d, i).ModuloEdometrico == 0)
            return fallita("Modulo elastico E non può essere 0 per lo strato di terreno n. " + std::to_string(i));
    if (d.MensolaAereaEs == 1 && d.LunghezzaMensolaEs > 0 &&
        (d.SpessoreMensolaEsIncastro == 0 || d.SpessoreMensolaEsEstremita == 0))
        return fallita("Completare l'immissione dati per la mesola all'estradosso.");

    // The sizes the analysis divides by or builds on, each with its least value.
    for (const LimiteDimensioneMuro& l : LimitiDimensioniMuro(d)) {
        const double v = CampoMuro(d, l.Casella);
        if (l.Escluso ? v > l.Minimo : v >= l.Minimo) continue;
        std::string m = std::string(l.Nome) + "=" + rt::number_text(v) + ": Valore non ammesso." + acapo;
        m += l.Escluso ? "Il valore deve essere maggiore " + std::string(l.Riferimento) + rt::number_text(l.Minimo)
                       : "Valore minimo: " + rt::number_text(l.Minimo);
        return fallita(m, l.Casella);
    }
    return {};
}

}  // namespace dunor

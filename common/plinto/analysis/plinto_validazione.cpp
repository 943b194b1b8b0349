#include "common/plinto/analysis/plinto_validazione.h"

#include <algorithm>
#include <cmath>

#include "common/util/valore_massimo.h"
#include "runtime/numbers.h"

namespace dunor {

const LimitePlinto kLimitiPlinto[kNumLimitiPlinto] = {
    {kPlPesoTerreno, "Peso unità di volume", kPesoTerrenoMassimoPlinto, false},
    {kPlPesoTerrenoSaturo, "Peso unità volume saturo", kPesoTerrenoMassimoPlinto, false},
    {kPlCoesioneTerreno, "Coesione", kPressioneMassimaPlinto, false},
    {kPlModuloEo, "Modulo non drenato Eo", kModuloMassimoPlinto, false},
    {kPlCaricoLimite, "Carico limite di esercizio", kPressioneMassimaPlinto, false},
    {kPlCoeffSicurezza, "Coeff. di sicurezza", kCoeffSicurezzaMassimoPlinto, false},
    {kPlForzaVertG1, "Forza verticale perm. strutturale", kForzaMassimaPlinto},
    {kPlForzaVertG2, "Forza verticale perm. non strutturale", kForzaMassimaPlinto},
    {kPlForzaVertQ, "Forza verticale variabile", kForzaMassimaPlinto},
    {kPlForzaOrizXG1, "Forza orizzontale X perm. strutturale", kForzaMassimaPlinto},
    {kPlForzaOrizXG2, "Forza orizzontale X perm. non strutturale", kForzaMassimaPlinto},
    {kPlForzaOrizXQ, "Forza orizzontale X variabile", kForzaMassimaPlinto},
    {kPlMomentoXG1, "Momento X perm. strutturale", kMomentoMassimoPlinto},
    {kPlMomentoXG2, "Momento X perm. non strutturale", kMomentoMassimoPlinto},
    {kPlMomentoXQ, "Momento X variabile", kMomentoMassimoPlinto},
    {kPlForzaOrizYG1, "Forza orizzontale Y perm. strutturale", kForzaMassimaPlinto},
    {kPlForzaOrizYG2, "Forza orizzontale Y perm. non strutturale", kForzaMassimaPlinto},
    {kPlForzaOrizYQ, "Forza orizzontale Y variabile", kForzaMassimaPlinto},
    {kPlMomentoYG1, "Momento Y perm. strutturale", kMomentoMassimoPlinto},
    {kPlMomentoYG2, "Momento Y perm. non strutturale", kMomentoMassimoPlinto},
    {kPlMomentoYQ, "Momento Y variabile", kMomentoMassimoPlinto},
};

EsitoVerificaPlinto ControllaCampiVuotiPlinto(const DatiPlinto& d, const StatoCasellaPlinto& abilitata) {
    EsitoVerificaPlinto e;
    for (int i = 0; i < kNumCampiPlinto; ++i)
        if (d.TestoDati[i].empty() && abilitata(i)) {
            e.ok = false;
            e.messaggi.push_back("Campo dati vuoto non ammesso!");
            e.casella = i;
            break;
        }
    return e;
}

EsitoVerificaPlinto ControllaDatiPlinto(const DatiPlinto& d, const StatoCasellaPlinto& attivabile,
                                        const std::string& acapo) {
    EsitoVerificaPlinto e;
    auto fallisce = [&](std::string testo, int casella, bool sempre) {
        e.ok = false;
        e.messaggi.push_back(std::move(testo));
        if (sempre || attivabile(casella)) e.casella = casella;
    };
    const std::string no = ": Valore non ammesso.";
    const double resto = 1 - d.RiduzioneTensioni / 100;
    // The sizes the run divides by or builds on, in the order of the geometry tab: a column of
    // some size, a footing holding its column, a height that keeps the hoop between its two
    // covers, no negative step, blinding, kerb, offset or depth.
    const double cop = std::max(d.Copriferro, 0.0);
    const struct {
        int casella;
        const char* nome;
        double minimo;
    } misure[] = {
        {kPlLarghezzaPilastro, "Larghezza pilastro (dir. X)", 1},
        {kPlProfonditaPilastro, "Profondità pilastro (dir. Y)", 1},
        {kPlLarghezzaPlinto, "Larghezza plinto (dir. X)", std::max(1.0, d.LarghezzaPilastro)},
        {kPlProfonditaPlinto, "Profondità plinto (dir. Y)", std::max(1.0, d.ProfonditaPilastro)},
        {kPlAltezzaPlinto, "Altezza plinto", 2 * cop + 1},
        {kPlAltezzaRisega, "Altezza risega", 0},
        {kPlAltezzaMagrone, "Altezza magrone", 0},
        {kPlSporgenzaMagrone, "Sporgenza magrone", 0},
        {kPlCordoloReggiCassero, "Cordolo reggi cassero", 0},
        {kPlEccentricitaX, "Eccentricità in direzione X", 0},
        {kPlEccentricitaY, "Eccentricità in direzione Y", 0},
        {kPlProfonditaFalda, "Profondità falda", 0},
        {kPlProfonditaPosa, "Profondità di posa", 0},
    };
    for (const auto& m : misure) {
        // The water table's depth counts only where there is one.
        if (m.casella == kPlProfonditaFalda && !d.FaldaPresente) continue;
        const double v = ValoreCampoPlinto(d, m.casella);
        if (!(v >= m.minimo))
            fallisce(std::string(m.nome) + "=" + rt::number_text(v) + no + acapo + "Valore minimo: " +
                         rt::number_text(m.minimo),
                     m.casella, false);
        else if (v > kMisuraMassimaPlinto)
            fallisce(MessaggioValoreMassimo(m.nome, v, kMisuraMassimaPlinto, acapo), m.casella, false);
    }
    // The soil's values and the loads, up to what a footing can stand on and carry: beyond them
    // the design's figures leave the range the run computes in.
    for (const LimitePlinto& l : kLimitiPlinto) {
        if (l.casella == kPlCaricoLimite && !d.CaricoLimiteEsercizio) continue;
        const double v = ValoreCampoPlinto(d, l.casella);
        if (!((l.con_segno ? std::fabs(v) : v) <= l.massimo))
            fallisce(MessaggioValoreMassimo(l.nome, v, l.massimo, acapo), l.casella, false);
    }
    if (d.Copriferro < 3)
        fallisce("Copriferro=" + rt::number_text(d.Copriferro) + no + acapo + "Valore minimo: 3", kPlCopriferro, true);
    if (d.CoeffOmog == 0)
        fallisce("Coeff. omogen.=" + rt::number_text(d.CoeffOmog) + no + acapo + "Valore consigliato: 15",
                 kPlCoeffOmog, true);
    if (d.SigmaCAmm * resto < 25)
        fallisce("Sigma ammissibile del cls inferiore a 25 daN/cm²", kPlSigmaCAmm, false);
    if (d.SigmaFeAmm * resto < 1200)
        fallisce("Sigma ammissibile del ferro inferiore a 1200 daN/cm²", kPlSigmaFeAmm, false);
    // The bearing factors and the soil tables cover 0 to 50 degrees.
    if (!(d.FiTerreno >= 0 && d.FiTerreno <= 50))
        fallisce("Angolo di attrito interno=" + rt::number_text(d.FiTerreno) + no, kPlFiTerreno, true);
    return e;
}

}  // namespace dunor

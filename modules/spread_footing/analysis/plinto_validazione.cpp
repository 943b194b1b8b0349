#include "modules/spread_footing/analysis/plinto_validazione.h"

#include "runtime/numbers.h"

namespace dunor {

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

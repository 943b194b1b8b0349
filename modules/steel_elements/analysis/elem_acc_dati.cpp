#include "modules/steel_elements/analysis/elem_acc_dati.h"

#include "modules/steel_elements/analysis/traliccio_input.h"
#include "runtime/errors.h"

namespace dunor {

int GruppoDellOpzione(int opzione) {
    for (int g = 0; g < kNumGruppiOpzioni; ++g)
        for (int k = 0; k < kGruppiOpzioni[g].numero; ++k)
            if (kGruppiOpzioni[g].opzioni[k] == opzione) return g;
    rt::raise(rt::kSubscript, "option " + std::to_string(opzione) + " belongs to no group");
}

DatiElemAcc DatiElemAccIniziali() {
    DatiElemAcc d;
    for (int o : {kOpzSaldata, kOpzPilOrienI, kOpzLongContSup, kOpzOrtoContSup, kOpzSinPasPil, kOpzDesPasPil,
                  kOpzAntPasPil, kOpzPostPasPil})
        d.Opzioni[o] = 1;
    return d;
}

void SelezionaOpzione(DatiElemAcc& d, int opzione) {
    const GruppoOpzioni& g = kGruppiOpzioni[GruppoDellOpzione(opzione)];
    for (int k = 0; k < g.numero; ++k) d.Opzioni[g.opzioni[k]] = 0;
    d.Opzioni[opzione] = 1;
}

int OpzioneScelta(const DatiElemAcc& d, int gruppo) {
    const GruppoOpzioni& g = kGruppiOpzioni[gruppo];
    for (int k = 0; k < g.numero; ++k)
        if (d.Opzioni[g.opzioni[k]]) return g.opzioni[k];
    return -1;
}

void AggiornaValoriElemAcc(DatiElemAcc& d) {
    d.DistTraSin = ValoreTestoTraliccio(d.TestiNodo[kTxtDistTraSin]);
    d.DistTraDes = ValoreTestoTraliccio(d.TestiNodo[kTxtDistTraDes]);
    d.DistTraAnt = ValoreTestoTraliccio(d.TestiNodo[kTxtDistTraAnt]);
    d.DistTraPost = ValoreTestoTraliccio(d.TestiNodo[kTxtDistTraPost]);
    for (int i = 0; i < kNumCaselleTraliccio; ++i)
        ValoreDellaCasella(kCampiTraliccio, d, i) = ValoreTestoTraliccio(d.TestiTraliccio[i]);
}

}  // namespace dunor

// The wall reports' bill of materials: "4.  COMPUTO MATERIALI" of the allowable-stress report
// (with the report's end) and the numbered "Computo materiali" chapter of the limit-state one.
#include "modules/retaining_wall/report/computo_materiali.h"

#include "modules/retaining_wall/analysis/quantita_muro.h"

namespace dunor {

namespace {

// Both reports' bill after its heading and opening sentence: the bar tables (reinforced walls),
// the steel, concrete and formwork lines and the steel ratios.
void righe_computo(ScrittoreRelazioneMuro& w, const FerriTabelleMuro& ferri, double* peso_ferri, double tab_si) {
    double peso = 0;
    if (!EMuroGravita(w.d)) peso = CreaFileRTF_tabelleFe(w, ferri);
    if (peso_ferri) *peso_ferri = peso;
    w.box.SetSelFontName("Verdana");
    w.box.SetSelUnderline(false);
    w.grassetto(false);
    ContestoComputoMateriali c;
    c.PesoFerri = peso;
    c.PesoSpecCls = w.c.MaterialiProgetto.PesoSpecCls;
    c.UMForza = w.cornice.UMForza;
    c.SistemaUniMis = w.cornice.SistemaUniMis;
    c.TabIncidenzaSI = tab_si;
    const auto righe = RigheComputoMateriali(w.d, w.r, c);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const RigaComputoMateriali& r = righe[i];
        w.tabs_cm({r.Tab});
        w.testo(r.Testo);
        if (!r.Pedice.empty()) w.pedice(r.Pedice);
        w.testo(r.Coda + "\t" + r.Valore);
        w.acapo(1);
        // A blank line after the formwork's.
        if (r.Testo == "Superficie delle casseformi") w.acapo(1);
    }
    w.acapo(3);
}

}  // namespace

EsitoRelazione ComputoMateriali(ScrittoreRelazioneMuro& w, const FerriTabelleMuro& ferri, double* peso_ferri) {
    w.acapo(2);
    w.box.SetSelFontName("Arial");
    w.acapo(1);
    w.dimensione(11);
    w.box.SetSelUnderline(true);
    w.grassetto(true);
    w.testo("4.  COMPUTO MATERIALI");
    w.acapo(2);
    w.box.SetSelFontName("Verdana");
    w.testo("Il computo dei materiali viene eseguito per un metro di muro.");
    w.acapo(2);
    righe_computo(w, ferri, peso_ferri, 11.2);
    return ChiusuraRelazioneMuro(w);
}

void CapitoloComputoSL(ScrittoreRelazioneMuro& w, const FerriTabelleMuro& ferri, double* peso_ferri) {
    w.acapo(2);
    w.sinistra();
    w.capitolo("Computo materiali");
    w.acapo(2);
    // The sentence in the report's running size and weight, as every chapter's body.
    w.grassetto(false);
    w.dimensione(9);
    w.testo("Il computo dei materiali viene eseguito per un metro di muro.");
    w.acapo(2);
    righe_computo(w, ferri, peso_ferri, 11.225);
}

}  // namespace dunor

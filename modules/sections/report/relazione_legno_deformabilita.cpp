// The end of the timber report: "VERIFICHE DI DEFORMABILITA'" (the deflections and their
// limits), the fire chapter and the closing.
#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"

namespace dunor::relazione_sezione {

void CreaRTF_DeformabilitaIncendio(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    if (d.LuceAsta > 0) {
        w.grassetto(true);
        w.sottolineato(true);
        w.testo("VERIFICHE DI DEFORMABILITA'");
        w.acapo(2);
        w.tab(w.TabBase - 47);
        w.riga("Intensit\xC3\xA0 del carico permanente (q", "", "p", d.UMForza + "/m] ", F(d.CaricoG1 + d.CaricoG2, "0"));
        w.riga("Intensit\xC3\xA0 del carico variabile (q", "", "v", d.UMForza + "/m] ", F(d.CaricoQk, "0"));
        w.tab(w.TabBase + 10);
        w.riga("Coefficiente di deformabilit\xC3\xA0 per viscosit\xC3\xA0 ed umidit\xC3\xA0 (K", "", "def", "",
               F(d.Kdef, "0.00"));
        w.tab(w.TabBase - 28);
        const std::string mm = "[mm] ";
        auto riga = [&](const char* etichetta, const char* ped, double v) { w.riga(etichetta, "", ped, mm, F(v, "0.00")); };
        auto formula = [&](const std::string& f, double v) {
            ScriviFormula(w, f);
            w.testo("\t" + mm + F(v, "0.00"));
            w.fine_riga();
        };
        auto titolo = [&](const char* etichetta, const char* ped) {
            w.testo(etichetta);
            w.pedice(ped);
            w.testo(")");
            w.fine_riga();
        };
        riga("Valore limite istantaneo freccia in campata (W", "ist,max", d.FrecciaIstMax);
        riga("Valore limite finale freccia in campata (W", "fin,max", d.FrecciaFinMax);
        riga("Freccia istantanea dovuta ai carichi permanenti (W", "ist,G", d.FrecciaIstG);
        riga("Freccia istantanea dovuta ai carichi variabili (W", "ist,Q", d.FrecciaIstQ);
        riga("Freccia istantanea totale (W", "ist,tot", d.FrecciaIstTot);
        titolo("Freccia finale dovuta ai carichi permanenti (W", "fin,G");
        formula("     W[fin,G] = (1 + K[def]) \xC2\xB7 W[ist,G]", d.FrecciaFinG);
        riga("Freccia iniziale per combinazione quasi permanente (W'", "in", d.FrecciaInizQP);
        titolo("Freccia finale dovuta agli effetti viscosi (W", "creep");
        formula("     W[creep] = K[def] \xC2\xB7 W'[in]", d.FrecciaCreep);
        titolo("Freccia finale dovuta ai carichi variabili (W", "fin,Q");
        formula("     W[fin,Q] = W[ist,Q] + W[creep]", d.FrecciaFinQ);
        riga("Freccia finale totale (W", "fin,tot", d.FrecciaFinTot);
        w.tab(w.TabBase + 10);
        w.acapo(1);
        w.corsivo(true);
        w.testo("- Verifica limiti freccia istantanea");
        w.fine_riga();
        w.verifica_legno("     W[ist,tot] /W[ist,max] = ", Rapporto(d.FrecciaIstTot, d.FrecciaIstMax));
        w.corsivo(true);
        w.testo("- Verifica limiti freccia finale");
        w.fine_riga();
        w.verifica_legno("     W[fin,tot] /W[fin,max] = ", Rapporto(d.FrecciaFinTot, d.FrecciaFinMax));
    }
    Capitolo_IncendioLegno(w);
    w.acapo(2);
    // Closing: black, not bold, one blank, the signature block.
    Cornice_FineVerifiche(w);
    w.acapo(3);
    Cornice_Firma(w);
}

}  // namespace dunor::relazione_sezione

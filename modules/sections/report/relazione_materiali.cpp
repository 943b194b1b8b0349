// The materials paragraph of the limit-state report: concrete and reinforcing steel with their
// design laws or service limits, or the structural steel grade.
#include <cmath>

#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"

namespace dunor::relazione_sezione {

void Paragrafo_Materiali(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const std::string S = w.Ucm2();
    if (d.Materiale == "Calcestruzzo") {
        w.riga_testo("Classe del calcestruzzo", trim(d.ClasseCls));
        w.tab(w.TabBase - 63);
        w.riga("Modulo elastico del calcestruzzo (E", "", "c", S, F(d.Ecm, "0"));
        w.riga("Rresistenza caratteristica cubica (R", "", "ck", S, F(d.Rck, "0"));
        w.riga("Resistenza caratteristica cilindrica (f", "", "ck", S, Intero(d.Fck));
        w.riga("Resistenza di calcolo del cls (f", "", "cd", S, Intero(d.Fcd));
        w.riga("Resistenza media a trazione per flessione (f", "", "cfm", S, Intero(d.Fcfm));
        w.riga("Resistenza di calcolo a trazione semplice (f", "", "ctd", S, Intero(d.Fctd));
        w.riga("Resistenza caratteristica tangenziale di aderenza (f", "", "bk", S, Intero(d.Fbk));
        w.riga("Resistenza di calcolo tangenziale di aderenza (f", "", "bd", S, Intero(d.Fbd));
        w.riga_testo("Tipo di acciaio", trim(d.TipoAcciaio));
        w.tab(w.TabBase - 63);
        w.riga("Modulo elastico dell'acciaio (E", "", "s", S, F(d.EAcciaio, "0"));
        w.riga("Tensione caratteristica di snervamento (f", "", "yk", S, Intero(d.Fyk));
        w.riga("Resistenza di calcolo dell'acciaio (f", "", "yd", S, Intero(d.Fyd));
        w.acapo(1);
        if (d.TipoVerifica.rfind("SLE", 0) == 0) {
            w.tab(w.TabBase - 63);
            auto limite = [&](const std::string& etichetta, double fattore, const char* ped, double f) {
                w.testo(etichetta + F(fattore, "0.00") + "\xC2\xB7" + "f");
                w.pedice(ped);
                w.testo(")\t" + S + Intero(fattore * f));
                w.fine_riga();
            };
            limite("Tensione di esercizio del cls per comb. rara (", d.RiduzioneSpessore * d.KSigCRara, "ck", d.Fck);
            limite("Tensione di esercizio del cls per comb. q.perm. (", d.RiduzioneSpessore * d.KSigCQP, "ck", d.Fck);
            limite("Tensione di esercizio dell'acciaio per comb. rara (", d.KSigS2, "yk", d.Fyk);
        } else {
            w.tab(w.TabBase - 19);
            w.testo("Diagramma di calcolo ");
            w.simbolo("s");
            w.testo("-");
            w.simbolo("e");
            w.testo(" del calcestruzzo: parabola-rettangolo");
            w.fine_riga();
            w.testo("Allungamenti specifici:");
            w.fine_riga();
            w.riga("Deformazione fine tratto parabolico (", "e", "c2", "[%] ", F(d.EpsC2 * 100, "0.00"));
            w.riga("Deformazione ultima (", "e", "cu", "[%] ", F(d.EpsCu * 100, "0.00"));
            w.acapo(1);
            w.testo("Diagramma di calcolo ");
            w.simbolo("s");
            w.testo("-");
            w.simbolo("e");
            w.testo(" dell'acciaio: " + d.LegameAcciaio);
            w.fine_riga();
            w.testo("Allungamenti specifici:");
            w.fine_riga();
            w.riga("Deformazione fine primo tratto elastico (", "e", "yd", "[%] ", F(d.EpsYd * 100, "0.000"));
            w.riga("Deformazione ultima (", "e", "ud", "[%] ", F(std::fabs(d.EpsUd * 100), "0.00"));
            if (d.OpzLegameAcciaio == 1) {
                w.tab(w.TabBase + 6);
                w.testo("Rapporto di sovraresistenza ( k = f");
                w.pedice("t");
                w.testo(" / f");
                w.pedice("y");
                w.testo(" )\t" + F(d.KAcciaio, " 0.00"));
                w.fine_riga();
            }
        }
    } else if (d.Materiale == "Acciaio") {
        std::string testa;
        const std::string classe = CompattaClasseAcciaio(d.ClasseAcciaio, &testa);
        w.tab(w.TabBase - LarghezzaTesto(testa));
        w.testo("Classe dell'acciaio\t" + classe);
        w.fine_riga();
        w.tab(w.TabBase - 63);
        w.riga("Tensione caratteristica di snervamento (f", "", "yk", S, Intero(d.FykAcciaio));
        w.riga("Tensione di rottura (f", "", "tk", S, Intero(d.FtkAcciaio));
    }
    w.acapo(3);
}

}  // namespace dunor::relazione_sezione

// The materials paragraph of the limit-state report: concrete and reinforcing steel with their
// design laws or service limits, or the structural steel grade.
#include <cctype>
#include <cmath>

#include "common/materials/stato_materiali.h"
#include "common/report/testo_relazione.h"
#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::relazione_sezione {

void RigheResistenzeLegno(Scrittore& w, const char* const pedici[6], const std::string valori[6]) {
    static constexpr const char* kEtichette[6] = {
        "Flessione (f", "Trazione parallela alle fibre (f", "Trazione ortogonale alle fibre (f",
        "Compressione parallela alle fibre (f", "Compressione ortogonale alle fibre (f", "Taglio (f"};
    for (int i = 0; i < 6; ++i) w.riga(kEtichette[i], "", pedici[i], w.Ucm2(), valori[i]);
}

namespace {

// The timber class, its factors, moduli and characteristic and design strengths.
void Materiali_LegnoSL(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const auto& c = d.ClasseLegno;
    const std::string S = w.Ucm2();
    std::string nome = c.NomeClasse.size() > 6 ? trim(c.NomeClasse.substr(6)) : trim(c.NomeClasse);
    if (!nome.empty()) nome[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nome[0])));
    w.tab(w.TabBase + 35 - LarghezzaTesto(nome));
    w.testo("Tipo di legno\t" + nome);
    w.fine_riga();
    w.tab(w.TabBase + 10);
    auto coeff = [&](const std::string& etichetta, const char* simb, const char* ped, const std::string& v) {
        w.riga(etichetta, simb, ped, "", v);
    };
    coeff("Coefficiente moltiplicativo funzione della sezione trasversale (K", "", "h", F(d.Kh, "0.00"));
    coeff("Coefficiente di ridistribuzione delle tensioni (K", "", "m", F(d.Km, "0.0"));
    coeff("Classe di servizio", "", "", F(d.ClasseServizio, "0"));
    coeff("Classe di durata del carico", "", "", d.ClasseDurataCarico);
    coeff("Coefficiente di correzione della resistenza di calcolo (K", "", "mod", F(d.Kmod, "0.00"));
    coeff("Coefficiente di forma della sezione trasversale (K", "", "sh", F(d.Ksh, "0.00"));
    coeff(d.ControlloQualita == 1 ? "Coefficiente parziale con controllo qualit\xC3\xA0 ("
                                  : "Coefficiente parziale in assenza di controllo qualit\xC3\xA0 (",
          "g", "M", F(d.GammaMLegno, "0.00"));
    w.acapo(1);
    w.tab(w.TabBase - 63);
    w.corsivo(true);
    w.testo("- Moduli di elasticit\xC3\xA0 e massa volumica");
    w.fine_riga();
    const double kd = d.GammaMLegno > 0 ? d.Kmod / d.GammaMLegno : 0;
    w.riga("Modulo elastico parallelo medio (E", "", "0,mean", S, F(c.E0Medio, "0"));
    w.riga("Modulo elastico parallelo caratteristico (E", "", "0,05", S, F(c.E005, "0"));
    w.riga("Modulo elastico ortogonale medio (E", "", "90,mean", S, F(c.E90Medio, "0"));
    w.riga("Modulo elastico tangenziale medio (G", "", "mean", S, F(c.GMedio, "0"));
    w.riga("Modulo elastico parallelo di calcolo (E", "", "0,05,d", S, F(c.E005 * kd, "0"));
    w.acapo(1);
    w.tab(w.TabBase - 45);
    const std::string kgm3 = "[kg/m\xC2\xB3] ";
    w.riga("Massa volumica caratteristica (", "r", "k", kgm3, F(c.RhoK, "0"));
    w.riga("Massa volumica di calcolo (", "r", "d", kgm3, F(c.RhoK * kd, "0"));
    w.riga("Massa volumica media (", "r", "m", kgm3, F(c.RhoMedia, "0"));
    w.acapo(1);
    auto resistenze = [&](const char* titolo, const char* const ped[6], const double v[6]) {
        w.corsivo(true);
        w.testo(titolo);
        w.fine_riga();
        w.tab(w.TabBase - 63);
        const std::string valori[6] = {Intero(v[0]), Intero(v[1]), Intero(v[2]), Intero(v[3]), Intero(v[4]), Intero(v[5])};
        RigheResistenzeLegno(w, ped, valori);
    };
    static constexpr const char* kCar[6] = {"m,k", "t,0,k", "t,90,k", "c,0,k", "c,90,k", "v,k"};
    static constexpr const char* kCalc[6] = {"m,d", "t,0,d", "t,90,d", "c,0,d", "c,90,d", "v,d"};
    const double car[6] = {c.FmK, c.Ft0K, c.Ft90K, c.Fc0K, c.Fc90K, c.FvK};
    const double calc[6] = {d.FmD, d.Ft0D, d.Ft90D, d.Fc0D, d.Fc90D, d.FvD};
    resistenze("- Valori caratteristici di resistenza", kCar, car);
    w.acapo(1);
    resistenze("- Valori di calcolo delle resistenze", kCalc, calc);
}


// The grade compacted, its head ending at the value column.
void classe_acciaio(Scrittore& w) {
    std::string testa;
    const std::string classe = CompattaClasseAcciaio(w.d.ClasseAcciaio, &testa);
    w.tab(w.TabBase - LarghezzaTesto(testa));
    w.testo("Classe dell'acciaio\t" + classe);
    w.fine_riga();
}

// The allowable stresses of the materials, as the allowable-stress report states them.
void materiali_ta(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const std::string S = w.Ucm2();
    if (d.Materiale == "Calcestruzzo") {
        w.riga_testo("Classe del calcestruzzo ", trim(d.ClasseCls));
        w.tab(w.TabBase - 63);
        w.riga("Resistenza caratteristica cubica", "", "", S, trim(rt::number_text(d.Rck)));
        w.riga("Tensione principale ammissibile del cls (", "s", "c amm", S, Intero(d.SigmaCAmm));
        w.riga("Tensione tang. minima ammissibile da taglio (", "t", "co amm", S, F(d.TauC0, "0.0"));
        w.testo("Tensione tang. massima ammissibile da taglio (");
        w.simbolo("t");
        w.pedice("c");
        ScriviPedice(w.font, w.box, "1", "", 6.0);
        w.pedice(" amm");
        w.testo(")\t" + S + F(d.TauC1, "0.0"));
        w.fine_riga();
        w.acapo(1);
        w.riga_testo("Tipo di acciaio", trim(d.TipoAcciaio));
        w.tab(w.TabBase - 63);
        w.riga("Tensione principale ammissibile dell'acciaio (", "s", "f amm", S, Intero(d.SigmaFeAmm));
    } else if (d.Materiale == "Acciaio") {
        classe_acciaio(w);
        w.tab(w.TabBase - 63);
        w.riga("Tensione principale ammissibile del'acciaio (", "s", "f amm", S, Intero(d.SigmaAmmAcciaio));
        w.riga("Tensione tangenziale ammissibile del'acciaio (", "t", "amm", S, Intero(d.TauAmmAcciaio));
    } else if (d.Materiale == "Legno") {
        w.riga_testo("Tipo di legname", trim(d.TipoLegnameTA));
        w.riga_testo("Classe di qualit\xC3\xA0", trim(d.CategoriaLegno));
        w.tab(w.TabBase - 63);
        w.riga("Tensione ammissibile a trazione assiale (", "s", "t amm", S, Intero(d.SigmaTAmmLegno));
        w.riga("Tensione ammissibile a compressione assiale (", "s", "c amm", S, Intero(d.SigmaCAmmLegno));
        w.riga("Tensione ammissibile a flessione (", "s", "f amm", S, Intero(d.SigmaFAmmLegno));
        w.riga("Tensione ammissibile a taglio (", "t", "amm", S, Intero(d.TauAmmLegno));
    }
    w.acapo(2);
}

}  // namespace

void Paragrafo_Materiali(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const std::string S = w.Ucm2();
    if (w.variante == Variante::TA) {
        materiali_ta(w);
        return;
    }
    if (d.Materiale == "Calcestruzzo") {
        w.riga_testo("Classe del calcestruzzo", trim(d.ClasseCls));
        w.tab(w.TabBase - 63);
        w.riga("Modulo elastico del calcestruzzo (E", "", "c", S, F(d.Ecm, "0"));
        w.riga("Resistenza caratteristica cubica (R", "", "ck", S, F(d.Rck, "0"));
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
        classe_acciaio(w);
        w.tab(w.TabBase - 63);
        w.riga("Tensione caratteristica di snervamento (f", "", "yk", S, Intero(d.FykAcciaio));
        w.riga("Tensione di rottura (f", "", "tk", S, Intero(d.FtkAcciaio));
    } else if (d.Materiale == "Legno" && w.variante == Variante::Legno) {
        Materiali_LegnoSL(w);
    }
    w.acapo(3);
}

void CopiaMateriali(DatiRelazioneSezione& d, const StatoMateriali& m) {
    d.ClasseCls = m.ClasseCls;
    d.TipoAcciaio = m.TipoAcciaio;
    d.LegameAcciaio = m.LegameAcciaio;
    d.Ecm = m.Ecm;
    d.Rck = m.Rck;
    d.Fck = m.Fck;
    d.Fcd = m.Fcd;
    d.Fcfm = m.Fcfm;
    d.Fctd = m.Fctd;
    d.Fbk = m.Fbk;
    d.Fbd = m.Fbd;
    d.EAcciaio = m.EAcciaio;
    d.Fyk = m.Fyk;
    d.Fyd = m.Fyd;
    d.EpsYd = m.EpsYd;
    d.EpsUd = m.EpsUd;
    d.KAcciaio = m.KAcciaio;
    d.OpzLegameAcciaio = m.OpzLegameAcciaio;
    d.EpsC2 = m.EpsC2;
    d.EpsCu = m.EpsCu;
    d.KSigCRara = m.KSigCRara;
    d.KSigCQP = m.KSigCQP;
    d.KSigS2 = m.KSigS2;
}

}  // namespace dunor::relazione_sezione

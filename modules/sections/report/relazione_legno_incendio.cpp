// "VERIFICHE IN CONDIZIONE DI INCENDIO" of the timber report: the reduced cross-section method,
// its fire parameters, section, actions, moduli, strengths, stresses and checks.
#include <cmath>

#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"

namespace dunor::relazione_sezione {

namespace {

std::optional<double> Valore(double v, double r1, double r2 = 1) {
    if (!(r1 > 0) || !(r2 > 0)) return std::nullopt;
    return v;
}

// The whole test on a strength computed from single-precision factors (1.15f · 240 is 276).
std::string Resistenza(double v) { return Intero(std::round(v * 1e4) / 1e4); }

std::string LatiEsposti(const bool lati[4]) {
    static constexpr const char* kLati[4] = {"/sup", "/des", "/inf", "/sin"};
    std::string s;
    for (int i = 0; i < 4; ++i)
        if (lati[i]) s += kLati[i];
    return s.empty() ? s : s.substr(1);
}

}  // namespace

void Capitolo_IncendioLegno(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    if (d.ResFuoco == "R0" || LatiEsposti(d.LatoFuoco).empty()) return;
    const double N = d.SforzoNormale, Mx = d.MomentoX, My = d.MomentoY, V = d.Taglio, T = d.MomentoTorcente;
    const double TB = w.TabBase;
    const std::string S = w.Ucm2();
    w.acapo(2);
    w.grassetto(true);
    w.sottolineato(true);
    w.testo("VERIFICHE IN CONDIZIONE DI INCENDIO");
    w.acapo(2);
    // The reduced section is computed for rectangles only: no other shape shows fire values.
    if (trim(d.TipoSezione) != "rettangolare") {
        ScriviRigaNonVerificata(w, "Verifica in condizione di incendio non eseguita: sezione non rettangolare.");
        return;
    }
    w.grassetto(true);
    w.testo(" Metodo della sezione efficace");
    w.acapo(2);
    w.tab(TB - 28);
    w.riga("Tempo di resistenza al fuoco richiesto (t", "", "fi,req", "[min] ", F(d.TempoFuocoRichiesto, "0"));
    w.tab(TB + 10);
    w.riga("Coefficiente di propriet\xC3\xA0 del materiale (K", "", "fi", "", F(d.Kfi, "0.00"));
    w.riga("Coefficiente parziale in condizioni di incendio (", "g", "M,fi", "", F(d.GammaMFi, "0.0"));
    w.riga("Coefficiente di riduzione funzione della temperatura (K", "", "mod,fi", "", F(d.KmodFi, "0.0"));
    w.riga("Coefficiente dipendente dal tempo (K", "", "o", "", F(d.K0, "0.0"));
    w.tab(TB - 56);
    w.riga("Velocit\xC3\xA0 di carbonizzazione (", "b", "o", "[mm/min] ", F(d.VelCarbonizzazione, "0.0"));
    w.tab(TB - 28);
    w.riga("Profondit\xC3\xA0 di carbonizzazione (d", "", "char", "[mm] ", F(d.ProfCarbonizzazione, "0"));
    w.riga("Profondit\xC3\xA0 efficace di sezione demolita (d", "", "ef", "[mm] ", F(d.ProfEfficace, "0"));
    w.tab(TB + 10);
    w.testo("Lati della sezione esposti al fuoco\t" + LatiEsposti(d.LatoFuoco));
    w.acapo(2);
    if (d.SezioneCarbonizzata || !(d.LarghezzaFi > 0) || !(d.AltezzaFi > 0)) {
        ScriviRigaNonVerificata(w, "Sezione completamente carbonizzata per la resistenza al fuoco richiesta.");
        return;
    }

    w.tab(TB - 63);
    w.corsivo(true);
    w.testo("- Sezione efficace");
    w.fine_riga();
    w.tab(TB - 25);
    w.riga("Larghezza effettiva della sezione demolita (b", "", "ef", "[cm] ", F(d.LarghezzaFi, "0.0"));
    w.riga("Altezza effettiva della sezione demolita (h", "", "ef", "[cm] ", F(d.AltezzaFi, "0.0"));
    w.tab(TB - 32);
    w.riga("Area effettiva della sezione (A", "", "ef", "[cm\xC2\xB2] ", F(d.AreaFi, "0.0"));
    for (const auto& [asse, W] : {std::pair<const char*, double>{"y", d.WyFi}, std::pair<const char*, double>{"z", d.WzFi}}) {
        ScriviFormula(w, std::string("Modulo di resistenza asse ") + asse + " (W[" + asse + ",fi])\t");
        w.unita_potenza("3");
        w.testo(F(W, "0.0"));
        if (*asse == 'y') w.fine_riga();
    }
    w.acapo(2);

    w.corsivo(true);
    w.testo("- Sollecitazioni in combinazione quasi permanente");
    w.fine_riga();
    if (d.NdFi != 0) {
        w.tab(TB - 31);
        w.riga("Sforzo Normale (N", "", "d,fi", w.U(), F(d.NdFi, "0.0"));
    }
    if (d.MydFi != 0) {
        w.tab(TB - 47);
        w.riga("Momento flettente asse y (M", "", "y,d,fi", w.Um(), F(d.MydFi / 100, "0.0"));
    }
    if (d.MzdFi != 0) {
        w.tab(TB - 47);
        w.riga("Momento flettente asse z (M", "", "z,d,fi", w.Um(), F(d.MzdFi / 100, "0.0"));
    }
    if (d.VdFi != 0) {
        w.tab(TB - 31);
        w.riga("Taglio (V", "", "d,fi", w.U(), F(d.VdFi, "0.0"));
    }
    if (d.MtordFi != 0) {
        w.tab(TB - 47);
        w.riga("Momento torcente (M", "", "tor,d,fi", w.Um(), F(d.MtordFi / 100, "0.0"));
    }

    w.tab(TB - 63);
    w.acapo(1);
    w.corsivo(true);
    w.testo("- Moduli di elasticit\xC3\xA0");
    w.fine_riga();
    w.riga("Modulo elastico parallelo di calcolo (E", "", "0,fi,d", S, F(d.E0FiD, "0"));
    w.riga("Modulo elastico ortogonale di calcolo (E", "", "90,fi,d", S, F(d.E90FiD, "0"));
    w.riga("Modulo tangenziale di calcolo (G", "", "fi,d", S, F(d.GFiD, "0"));
    w.acapo(1);

    w.corsivo(true);
    w.testo("- Valori di calcolo di resistenza");
    w.fine_riga();
    static constexpr const char* kPedici[6] = {"m,fi,d", "t,0,fi,d", "t,90,fi,d", "c,0,fi,d", "c,90,fi,d", "v,fi,d"};
    const std::string valori[6] = {Resistenza(d.FmFiD),  Resistenza(d.Ft0FiD),  Resistenza(d.Ft90FiD),
                                   Resistenza(d.Fc0FiD), Resistenza(d.Fc90FiD), Resistenza(d.FvFiD)};
    RigheResistenzeLegno(w, kPedici, valori);
    w.acapo(1);

    w.tab(TB - 63);
    w.corsivo(true);
    w.testo("- Valori di calcolo delle tensioni");
    w.fine_riga();
    const double st = std::fabs(d.SigmaT0FiD), sc = d.SigmaC0FiD;
    if (N < 0) {
        if (d.Ft0FiD < st) w.fallita();
        w.riga("Tensione a trazione parallela alle fibre (", "s", "t,0,fi,d", S, F(st, "0.0"));
    }
    if (N > 0) {
        if (sc > d.Fc0FiD) w.fallita();
        w.riga("Tensione a compressione parallela alle fibre (", "s", "c,0,fi,d", S, F(sc, "0.0"));
    }
    if (Mx != 0) w.riga("Tensione a flessione intorno all'asse y (", "s", "m,y,fi,d", S, F(d.SigmaMyFiD, "0.00"));
    if (My != 0) w.riga("Tensione a flessione intorno all'asse z (", "s", "m,z,fi,d", S, F(d.SigmaMzFiD, "0.00"));
    if (V != 0) w.riga("Tensione tangenziale da taglio (", "t", "fi,d", S, F(d.TauFiD, "0.00"));
    if (T != 0) w.riga("Tensione tangenziale da torsione (", "t", "tor,fi,d", S, F(d.TauTorFiD, "0.00"));
    w.acapo(2);
    w.tab(TB + 10);

    auto titolo = [&](const char* t) {
        w.corsivo(true);
        w.testo(t);
        w.fine_riga();
    };
    const double fm = d.FmFiD;
    if (N < 0) {
        titolo("- Verifica di resistenza a trazione parallela alle fibre");
        w.verifica_legno("     ~s[t,0,fi,d] /f[t,0,fi,d] = ", Rapporto(st, d.Ft0FiD));
    }
    if (N > 0) {
        titolo("- Verifica di resistenza a compressione parallela alle fibre");
        w.verifica_legno("     ~s[c,0,fi,d] /f[c,0,fi,d] = ", Rapporto(sc, d.Fc0FiD));
    }
    if (Mx != 0 || My != 0) {
        titolo("- Verifica di resistenza a flessione");
        w.verifica_legno("     ~s[m,y,fi,d] /f[m,y,fi,d] + K[m]\xC2\xB7~s[m,z,fi,d] /f[m,z,fi,d] = ",
                         Valore(d.VerFlessioneFi1, fm));
        w.verifica_legno("     K[m]\xC2\xB7~s[m,y,fi,d] /f[m,y,fi,d] + ~s[m,z,fi,d] /f[m,z,fi,d] = ",
                         Valore(d.VerFlessioneFi2, fm));
        if (N < 0) {
            titolo("- Verifica di resistenza a tenso-flessione");
            w.verifica_legno("     ~s[t,0,fi,d] /f[t,0,fi,d] + ~s[m,y,fi,d] /f[m,y,fi,d] + K[m]\xC2\xB7~s[m,z,fi,d] "
                             "/f[m,z,fi,d] = ",
                             Valore(d.VerTensoFlessioneFi1, fm, d.Ft0FiD));
            w.verifica_legno("     ~s[t,0,fi,d] /f[t,0,fi,d] + K[m]\xC2\xB7~s[m,y,fi,d] /f[m,y,fi,d] + ~s[m,z,fi,d] "
                             "/f[m,z,fi,d] = ",
                             Valore(d.VerTensoFlessioneFi2, fm, d.Ft0FiD));
        } else if (N > 0) {
            titolo("- Verifica di resistenza a presso-flessione");
            w.verifica_legno("     (~s[c,0,fi,d] /f[c,0,fi,d]){2} + ~s[m,y,fi,d] /f[m,y,fi,d] + "
                             "K[m]\xC2\xB7~s[m,z,fi,d] /f[m,z,fi,d] = ",
                             Valore(d.VerPressoFlessioneFi1, fm, d.Fc0FiD));
            w.verifica_legno("     (~s[c,0,fi,d] /f[c,0,fi,d]){2} + K[m]\xC2\xB7~s[m,y,fi,d] /f[m,y,fi,d] + "
                             "~s[m,z,fi,d] /f[m,z,fi,d] = ",
                             Valore(d.VerPressoFlessioneFi2, fm, d.Fc0FiD));
        }
    }
    if (V != 0) {
        titolo("- Verifica di resistenza a taglio");
        w.verifica_legno("     ~t[fi,d] /f[v,fi,d] = ", Rapporto(std::fabs(d.TauFiD), d.FvFiD));
    }
    if (T != 0) {
        titolo("- Verifica di resistenza a torsione");
        w.verifica_legno("     ~t[tor,fi,d] /(f[v,fi,d]\xC2\xB7K[sh]) = ", Rapporto(d.TauTorFiD, d.Ksh * d.FvFiD));
        if (V != 0) {
            titolo("- Verifica di resistenza a taglio e torsione");
            w.verifica_legno("     ~t[tor,fi,d] /(f[v,fi,d]\xC2\xB7K[sh]) + (~t[fi,d] /f[v,fi,d]){2} = ",
                             Valore(d.VerTaglioTorsioneFi, d.FvFiD, d.Ksh));
        }
    }
}

}  // namespace dunor::relazione_sezione

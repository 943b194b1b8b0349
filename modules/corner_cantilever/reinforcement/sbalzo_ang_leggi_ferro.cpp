#include "modules/corner_cantilever/reinforcement/sbalzo_ang_leggi_ferro.h"

#include <string>

#include "common/bars/righe_ferri.h"

namespace dunor {

namespace {

bool TipoBloccoSbalzo(std::string_view k) { return k == "sinistra" || k == "centro" || k == "destra" || k == "unico"; }

void Blocco(StatoArmature& a, const TelaioArmatureSbalzoAng& t, const TraveArmatureSbalzoAng& g, std::string_view k,
            double inizio, double fine) {
    StaffeTab& s = a.Staffe;
    const int j = a.NumStaffe;
    // The block's number as the row holds it before it is written: 0 in a fresh table.
    a.TipoSelezione = "Staf";
    a.StaffaSel = s.NumPosizioneBlocco(j);
    EtichetteInizialiBlocco(s, j);
    s.TipoBlocco(j) = k;
    s.NumPosizioneBlocco(j) = j;
    s.NumVerticiBlocco(j) = 4;
    s.ColoreStaffe(j) = 4;
    s.SpessoreStaffe(j) = 2;
    s.ColoreContornoBlocco(j) = 8;
    s.AltezzaBlocco(j) = g.h;
    s.LancStaf(j) = g.AncStaf;
    s.ChiusuraStaf(j) = 135;
    const double X0 = t.XInizioTrave, Yt = t.YSommitaTrave, c = g.Copriferro;
    s.XVerticeBlocco(j, 1) = X0 + inizio;
    s.YVerticeBlocco(j, 1) = Yt - c;
    s.XVerticeBlocco(j, 2) = X0 + fine;
    s.YVerticeBlocco(j, 2) = Yt - c;
    s.XVerticeBlocco(j, 3) = X0 + inizio;
    s.YVerticeBlocco(j, 3) = Yt - c - g.h;
    s.XVerticeBlocco(j, 4) = X0 + fine;
    s.YVerticeBlocco(j, 4) = Yt - c - g.h;
    s.Lbloc(j) = s.XVerticeBlocco(j, 2) - s.XVerticeBlocco(j, 1);
    s.XEtichettaPosBlocco(j) = s.XVerticeBlocco(j, 1);
    s.YEtichettaPosBlocco(j) = s.YVerticeBlocco(j, 1) + t.TH6();
    s.PasBloc(j) = g.PassoStaffe;
    s.MostraPosStaf(j) = 0;
    s.MostraNumSt(j) = s.MostraLstaf(j) = s.MostraQuoteStaf(j) = 1;
}

void Barra(StatoArmature& a, const TelaioArmatureSbalzoAng& t, const TraveArmatureSbalzoAng& g, std::string_view k,
           double Y0) {
    FerriLongTab& f = a.Ferri;
    const int i = a.NumFerri;
    f.NumPosizione(i) = i;
    EtichetteInizialiFerro(f, i);
    a.TipoSelezione = "Long";
    a.FerroSel = i;
    const bool diritto = k == "dir_sup" || k == "dir_inf";
    if (!diritto && k != "mol_sin") return;
    f.TipoFerro(i) = k;
    f.SpessoreLinea(i) = 2;
    f.ColoreFerro(i) = 0;
    f.StatoFerro(i) = 1;
    if (diritto) {
        f.DescrizioneFerro(i) = k == "dir_sup" ? "Diritto superiore" : "Diritto inferiore";
        f.NumVertici(i) = 2;
        f.XVertice(i, 1) = t.XInizioTrave;
        f.YVertice(i, 1) = Y0;
        f.XVertice(i, 2) = t.XInizioTrave + g.L;
        f.YVertice(i, 2) = Y0;
    } else {
        f.DescrizioneFerro(i) = "Ferro sbalzo";
        f.NumVertici(i) = 4;
        f.EstremoDes(i) = 0;
    }
}

}  // namespace

void LeggiFerroSbalzoAng(StatoArmature& a, const TelaioArmatureSbalzoAng& t, const TraveArmatureSbalzoAng& g,
                         std::string_view tipo, double Y0, std::optional<double> inizio, std::optional<double> fine) {
    if (TipoBloccoSbalzo(tipo)) Blocco(a, t, g, tipo, inizio.value_or(0), fine.value_or(g.L));
    else Barra(a, t, g, tipo, Y0);
}

}  // namespace dunor

#include "modules/columns/reinforcement/pilastri_leggi_ferro.h"

#include "common/bars/tabelle_ferri.h"

namespace dunor {
namespace {

int nuovo_ferro(const OpzioniFerriPilastri& o) {
    auto& a = Armature;
    const int n = AggiungiFerro();
    auto& f = a.Ferri;
    f.NumPosizione(n) = n;
    f.FontPosNome(n) = "Arial", f.FontPosDim(n) = 7, f.FontPosColore(n) = 0;
    f.FontFiNome(n) = "Arial", f.FontFiDim(n) = 9, f.FontFiColore(n) = 0;
    f.FontQuoNome(n) = "Arial", f.FontQuoDim(n) = 7, f.FontQuoColore(n) = 0;
    f.MostraPos(n) = f.MostraNumFe(n) = f.MostraLtot(n) = f.MostraQuote(n) = 1;
    a.TipoSelezione = "Long";
    a.FerroSel = n;
    f.DescrizioneFerro(n) = "Diritto";
    f.TipoFerro(n) = "dir_sup";
    f.SpessoreLinea(n) = 2;
    f.ColoreFerro(n) = 0;
    f.NumVertici(n) = 2;
    f.NumFerriGruppo(n) = 2;
    f.Diametro(n) = o.FiMinPrinc;
    f.StatoFerro(n) = 1;
    f.LancSin(n) = f.LancDes(n) = 0;
    const double A = o.AncorL;
    struct Estremi {
        double es, ed, dx, dy;
    };
    static constexpr Estremi kEstremi[4] = {{180, 0, 1, 0}, {225, 315, 1, 1}, {270, 270, 0, 1}, {2700, 270180, 1, 1}};
    if (o.TipoEstremi >= 1 && o.TipoEstremi <= 4) {
        const Estremi& e = kEstremi[o.TipoEstremi - 1];
        f.EstremoSin(n) = e.es, f.EstremoDes(n) = e.ed;
        f.DeltaXSin(n) = f.DeltaXDes(n) = e.dx * A;
        f.DeltaYSin(n) = f.DeltaYDes(n) = e.dy * A;
    }
    return n;
}

int nuovo_blocco(std::string_view tipo, const OpzioniFerriPilastri& o) {
    auto& a = Armature;
    const int m = AggiungiStaffa();
    auto& s = a.Staffe;
    a.TipoSelezione = "Staf";
    a.StaffaSel = 0;
    s.FontStafNome(m) = "Arial", s.FontStafDim(m) = 8, s.FontStafColore(m) = 0;
    s.FontPosNomeBlocco(m) = "Arial", s.FontPosDimBlocco(m) = 7, s.FontPosColoreBlocco(m) = 0;
    s.FontFiNomeBlocco(m) = "Arial", s.FontFiDimBlocco(m) = 8, s.FontFiColoreBlocco(m) = 0;
    s.FontQuoNomeBlocco(m) = "Arial", s.FontQuoDimBlocco(m) = 7, s.FontQuoColoreBlocco(m) = 0;
    s.TipoBlocco(m) = tipo;
    s.NumPosizioneBlocco(m) = m;
    s.NumVerticiBlocco(m) = 4;
    s.ColoreStaffe(m) = 4;
    s.SpessoreStaffe(m) = 2;
    s.FiBloc(m) = o.FiMinStaf;
    s.BracBloc(m) = 2;
    s.AltezzaBlocco(m) = 0;
    s.LancStaf(m) = o.AncStaf;
    s.ChiusuraStaf(m) = 135;
    s.MostraPosStaf(m) = o.MostraPosStaffe ? 1 : 0;
    s.MostraNumSt(m) = s.MostraLstaf(m) = s.MostraQuoteStaf(m) = 1;
    return m;
}

}  // namespace

int LeggiFerroPilastri(std::string_view tipo, const OpzioniFerriPilastri& o) {
    if (tipo == "dir_sup") return nuovo_ferro(o);
    if (tipo == "sinistra" || tipo == "centro" || tipo == "destra") return nuovo_blocco(tipo, o);
    return 0;
}

}  // namespace dunor

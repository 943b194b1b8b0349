#include "modules/slab_opening/reinforcement/foro_righe.h"

#include <cmath>
#include <string>

#include "common/bars/disposizione_ferri.h"
#include "common/bars/lunghezza_ferro.h"
#include "common/bars/righe_ferri.h"
#include "runtime/text.h"

namespace dunor {

namespace {

double Larghezza(const ContestoRigheForo& c, std::string_view t) {
    if (c.LarghezzaTesto) return c.LarghezzaTesto(t);
    return 0.6 * c.AltezzaTesto * static_cast<double>(t.size());
}

void NuovaBarra(StatoArmature& a, const ContestoRigheForo& c, const std::string& k) {
    auto& f = a.Ferri;
    const int n = a.NumFerri;
    AzzeraRigaFerro(f, n);
    f.NumPosizione(n) = n;
    EtichetteInizialiFerro(f, n);  // "Pos." Arial 7, label Arial 9, dimensions Arial 7, all shown
    a.TipoSelezione = "Long";
    a.FerroSel = n;
    f.DescrizioneFerro(n) = k == "dir_sup" ? "Diritto superiore" : "Diritto inferiore";
    f.TipoFerro(n) = k;
    f.SpessoreLinea(n) = 2;
    f.ColoreFerro(n) = 0;
    f.NumFerriGruppo(n) = 2;
    f.Diametro(n) = c.FiMinPrinc;
    f.LancSin(n) = f.LancDes(n) = 0;
    f.RiservaFerro1(n) = 1;
    VerticiFerro(f, n, {{c.OrigineXFeTraVert, c.YCursore}, {c.OrigineXFeTraVert + c.LunghezzaNettaTrave, c.YCursore}});
    f.LunghezzaFerro(n) = f.XVertice(n, 2) - f.XVertice(n, 1);
}

void NuovoBlocco(StatoArmature& a, const ContestoRigheForo& c, const std::string& k, double inizio, double fine) {
    auto& s = a.Staffe;
    const int m = a.NumStaffe;
    const double x0 = c.OrigineXFeTraVert, ytop = c.OrigineYStaffe - c.Copriferro, H = c.AltezzaStaffa;
    if (fine < 0) fine = c.LunghezzaNettaTrave;
    s.FontStafNome(m) = "Arial";
    s.FontStafDim(m) = 8;
    s.FontPosNomeBlocco(m) = "Arial";
    s.FontPosDimBlocco(m) = 7;
    s.FontFiNomeBlocco(m) = "Arial";
    s.FontFiDimBlocco(m) = 8;
    s.FontQuoNomeBlocco(m) = "Arial";
    s.FontQuoDimBlocco(m) = 7;
    s.FontStafColore(m) = s.FontPosColoreBlocco(m) = s.FontFiColoreBlocco(m) = s.FontQuoColoreBlocco(m) = 0;
    s.FontStafGrassetto(m) = s.FontPosGrassettoBlocco(m) = s.FontFiGrassettoBlocco(m) = s.FontQuoGrassettoBlocco(m) =
        false;
    s.FontStafCorsivo(m) = s.FontPosCorsivoBlocco(m) = s.FontFiCorsivoBlocco(m) = s.FontQuoCorsivoBlocco(m) = false;
    s.FontStafSottolineato(m) = s.FontPosSottolineatoBlocco(m) = s.FontFiSottolineatoBlocco(m) =
        s.FontQuoSottolineatoBlocco(m) = false;
    a.StaffaSel = 0;  // a new block is never selected, however its row was numbered before
    s.TipoBlocco(m) = k;
    s.NumPosizioneBlocco(m) = m;
    s.NumVerticiBlocco(m) = 4;
    s.ColoreStaffe(m) = 4;
    s.SpessoreStaffe(m) = 2;
    s.ColoreContornoBlocco(m) = 8;
    s.FiBloc(m) = c.FiMinStaf;
    s.BracBloc(m) = 2;
    s.AltezzaBlocco(m) = H;
    s.LancStaf(m) = c.AncStaf;
    s.ChiusuraStaf(m) = 135;
    s.XVerticeBlocco(m, 1) = x0 + inizio;
    s.YVerticeBlocco(m, 1) = ytop;
    s.XVerticeBlocco(m, 2) = x0 + fine;
    s.YVerticeBlocco(m, 2) = ytop;
    s.XVerticeBlocco(m, 3) = s.XVerticeBlocco(m, 1);
    s.YVerticeBlocco(m, 3) = ytop - H;
    s.XVerticeBlocco(m, 4) = s.XVerticeBlocco(m, 2);
    s.YVerticeBlocco(m, 4) = ytop - H;
    s.Lbloc(m) = s.XVerticeBlocco(m, 2) - s.XVerticeBlocco(m, 1);
    s.XEtichettaPosBlocco(m) = s.XVerticeBlocco(m, 1);
    s.YEtichettaPosBlocco(m) = ytop + c.AltezzaTesto;
    s.PasBloc(m) = c.PassoStaffe;
    s.XEtichettaBlocco(m) = s.XVerticeBlocco(m, 1) + s.Lbloc(m) / 2 - Larghezza(c, "00 f8/00\"") / 2;
    s.YEtichettaBlocco(m) = s.YVerticeBlocco(m, 3) + c.Copriferro - 3 * c.ScalaFeTraVert;
    s.TestoBlocco(m) = TestoNumero(NumeroStaffe(s.Lbloc(m), s.PasBloc(m))) + " " + std::string(rt::kDiameterSign) +
                       TestoNumero(s.FiBloc(m)) + "/" + TestoNumero(s.PasBloc(m)) + "\"";
    s.MostraPosStaf(m) = 0;
    s.MostraNumSt(m) = s.MostraLstaf(m) = s.MostraQuoteStaf(m) = 1;
    a.TipoSelezione = "Staf";
}

}  // namespace

void LeggiFerroForo(StatoArmature& a, const ContestoRigheForo& c, std::string_view tipo, double inizio, double fine) {
    const std::string k = rt::trim(tipo);
    if (k == "dir_sup" || k == "dir_inf") NuovaBarra(a, c, k);
    else if (TipoBlocco(k)) NuovoBlocco(a, c, k, inizio, fine);
}

void AggiornaValoriForo(StatoArmature& a, std::string_view tipo, int i, double* lunghezza) {
    const std::string k(tipo);
    if (TipoBlocco(k)) {
        auto& s = a.Staffe;
        s.Lbloc(i) = s.XVerticeBlocco(i, 2) - s.XVerticeBlocco(i, 1);
        // A spacing of 0 gives no count: the label then begins with the blank.
        const std::string n = s.PasBloc(i) > 0 ? TestoNumero(std::trunc(s.Lbloc(i) / s.PasBloc(i)) + 1) : "";
        s.TestoBlocco(i) = n + " " + std::string(rt::kDiameterSign) + TestoNumero(s.FiBloc(i)) + "/" +
                           TestoNumero(s.PasBloc(i)) + "\"";
        return;
    }
    if (!TipoFerroBarra(k)) return;
    auto& f = a.Ferri;
    const double hL = EstensioneSin(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i));
    const double hR = EstensioneDes(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
    f.EtichettaFe2(i) = f.TestoFerro(i).str();
    const double anc = f.LancSin(i) + f.LancDes(i);
    double L;
    if (k == "dir_par") {
        f.LunghezzaFerro(i) = f.XVertice(i, 2) - f.XVertice(i, 1);
        L = f.LunghezzaFerro(i) + anc + f.DeltaYSin(i) + f.DeltaYDes(i);
    } else if (f.NumVertici(i) == 4) {
        f.LunghezzaFerro(i) = (f.XVertice(i, 2) - f.XVertice(i, 1)) + (f.XVertice(i, 4) - f.XVertice(i, 3));
        L = f.LunghezzaFerro(i) + 2 * anc + 2 * hL + 2 * hR;
    } else {
        f.LunghezzaFerro(i) = f.XVertice(i, 2) - f.XVertice(i, 1);
        L = f.LunghezzaFerro(i) + anc + hL + hR;
    }
    if (lunghezza) *lunghezza = L;
    f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), L, k == "dir_par");
}

}  // namespace dunor

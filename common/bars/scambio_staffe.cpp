#include "common/bars/scambio_staffe.h"

#include <cstddef>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// r(l, s) = l − s·Fix(l/s); the whole length for a spacing of 0 or less.
double Resto(double l, double s) { return s > 0 ? l - s * rt::fix(l / s) : l; }

// The fields of a block kind: 0 left, 1 central, 2 right.
int Campo(std::string_view tipo) {
    if (tipo == "sinistra") return 0;
    if (tipo == "destra") return 2;
    return 1;
}

struct CampiBlocco {
    double *origine, *lunghezza, *diametro, *passo;
    int* bracci;
};
CampiBlocco Campi(StatoDialogoFerri& x, int k) {
    if (k == 0) return {&x.FeDlg_OrBlocSin, &x.FeDlg_LblocSin, &x.FeDlg_FiBlocSin, &x.FeDlg_PasBlocSin, &x.FeDlg_BracBlocSin};
    if (k == 2) return {&x.FeDlg_OrBlocDes, &x.FeDlg_LblocDes, &x.FeDlg_FiBlocDes, &x.FeDlg_PasBlocDes, &x.FeDlg_BracBlocDes};
    return {&x.FeDlg_OrBlocCentr, &x.FeDlg_LblocCentr, &x.FeDlg_FiBlocCentr, &x.FeDlg_PasBlocCentr, &x.FeDlg_BracBlocCentr};
}

void StiliIn(const StaffeTab& s, int j, StatoDialogoFerri& x) {
    x.FeDlg_FontNameStaf = rt::trim(s.FontStafNome(j).str());
    x.FeDlg_FontSizeStaf = s.FontStafDim(j);
    x.FeDlg_ColorStaf = s.FontStafColore(j);
    x.FeDlg_BoldStaf = s.FontStafGrassetto(j), x.FeDlg_ItalicStaf = s.FontStafCorsivo(j);
    x.FeDlg_UnderlineStaf = s.FontStafSottolineato(j);
    x.FeDlg_FontNamePos = rt::trim(s.FontPosNomeBlocco(j).str());
    x.FeDlg_FontSizePos = s.FontPosDimBlocco(j);
    x.FeDlg_ColorPos = s.FontPosColoreBlocco(j);
    x.FeDlg_BoldPos = s.FontPosGrassettoBlocco(j), x.FeDlg_ItalicPos = s.FontPosCorsivoBlocco(j);
    x.FeDlg_UnderlinePos = s.FontPosSottolineatoBlocco(j);
    x.FeDlg_FontNameFi = rt::trim(s.FontFiNomeBlocco(j).str());
    x.FeDlg_FontSizeFi = s.FontFiDimBlocco(j);
    x.FeDlg_ColorFi = s.FontFiColoreBlocco(j);
    x.FeDlg_BoldFi = s.FontFiGrassettoBlocco(j), x.FeDlg_ItalicFi = s.FontFiCorsivoBlocco(j);
    x.FeDlg_UnderlineFi = s.FontFiSottolineatoBlocco(j);
    x.FeDlg_FontNameQuo = rt::trim(s.FontQuoNomeBlocco(j).str());
    x.FeDlg_FontSizeQuo = s.FontQuoDimBlocco(j);
    x.FeDlg_ColorQuo = s.FontQuoColoreBlocco(j);
    x.FeDlg_BoldQuo = s.FontQuoGrassettoBlocco(j), x.FeDlg_ItalicQuo = s.FontQuoCorsivoBlocco(j);
    x.FeDlg_UnderlineQuo = s.FontQuoSottolineatoBlocco(j);
    x.FeDlg_MostraPos = s.MostraPosStaf(j);
    x.FeDlg_MostraNumFe = s.MostraNumSt(j);
    x.FeDlg_MostraLtot = s.MostraLstaf(j);
    x.FeDlg_MostraQuote = s.MostraQuoteStaf(j);
}

void StiliOut(StaffeTab& s, int j, const StatoDialogoFerri& x) {
    s.FontStafNome(j) = x.FeDlg_FontNameStaf;
    s.FontStafDim(j) = x.FeDlg_FontSizeStaf;
    s.FontStafColore(j) = x.FeDlg_ColorStaf;
    s.FontStafGrassetto(j) = x.FeDlg_BoldStaf, s.FontStafCorsivo(j) = x.FeDlg_ItalicStaf;
    s.FontStafSottolineato(j) = x.FeDlg_UnderlineStaf;
    s.FontPosNomeBlocco(j) = x.FeDlg_FontNamePos;
    s.FontPosDimBlocco(j) = x.FeDlg_FontSizePos;
    s.FontPosColoreBlocco(j) = x.FeDlg_ColorPos;
    s.FontPosGrassettoBlocco(j) = x.FeDlg_BoldPos, s.FontPosCorsivoBlocco(j) = x.FeDlg_ItalicPos;
    s.FontPosSottolineatoBlocco(j) = x.FeDlg_UnderlinePos;
    s.FontFiNomeBlocco(j) = x.FeDlg_FontNameFi;
    s.FontFiDimBlocco(j) = x.FeDlg_FontSizeFi;
    s.FontFiColoreBlocco(j) = x.FeDlg_ColorFi;
    s.FontFiGrassettoBlocco(j) = x.FeDlg_BoldFi, s.FontFiCorsivoBlocco(j) = x.FeDlg_ItalicFi;
    s.FontFiSottolineatoBlocco(j) = x.FeDlg_UnderlineFi;
    s.FontQuoNomeBlocco(j) = x.FeDlg_FontNameQuo;
    s.FontQuoDimBlocco(j) = x.FeDlg_FontSizeQuo;
    s.FontQuoColoreBlocco(j) = x.FeDlg_ColorQuo;
    s.FontQuoGrassettoBlocco(j) = x.FeDlg_BoldQuo, s.FontQuoCorsivoBlocco(j) = x.FeDlg_ItalicQuo;
    s.FontQuoSottolineatoBlocco(j) = x.FeDlg_UnderlineQuo;
    s.MostraPosStaf(j) = x.FeDlg_MostraPos;
    s.MostraNumSt(j) = x.FeDlg_MostraNumFe;
    s.MostraLstaf(j) = x.FeDlg_MostraLtot;
    s.MostraQuoteStaf(j) = x.FeDlg_MostraQuote;
}

}  // namespace

int BlocchiRichiesta(std::string_view r) {
    if (r == "uniforme") return 1;
    if (r == "sin_centro" || r == "centro_des") return 2;
    if (r == "sin_des") return 3;
    return 0;
}

std::vector<BloccoProposto> BlocchiProposti(std::string_view richiesta, double L, double a, double b, double pl,
                                            double pc) {
    std::vector<BloccoProposto> v;
    if (richiesta == "uniforme")
        v = {{"unico", a, L - b, pc}};
    else if (richiesta == "sin_centro")
        v = {{"sinistra", a, L / 4, pl}, {"centro", L / 4, L - b, pc}};
    else if (richiesta == "centro_des")
        v = {{"centro", a, 3 * L / 4, pc}, {"destra", 3 * L / 4, L - b, pl}};
    else if (richiesta == "sin_des")
        v = {{"sinistra", a, L / 4, pl}, {"centro", L / 4, 3 * L / 4, pc}, {"destra", 3 * L / 4, L - b, pl}};
    PrimeStaffe(richiesta, v);
    return v;
}

void PrimeStaffe(std::string_view richiesta, std::vector<BloccoProposto>& v) {
    const auto len = [&](std::size_t k) { return v[k].fine - v[k].inizio; };
    if (richiesta == "uniforme" && v.size() == 1) {
        v[0].prima = Resto(len(0), v[0].passo) / 2;
    } else if ((richiesta == "sin_centro" || richiesta == "centro_des") && v.size() == 2) {
        v[0].prima = 0;
        v[1].prima = Resto(len(1), v[1].passo);
    } else if (richiesta == "sin_des" && v.size() == 3) {
        const double r1 = Resto(len(0), v[0].passo), r3 = Resto(len(2), v[2].passo);
        const double s = v[1].passo;
        const double k = s > 0 ? rt::fix(len(1) / s) : 1;
        v[0].prima = 0;
        v[2].prima = r3;
        v[1].prima = (r1 + len(1) + r3 - (s > 0 ? s : 0) * (k - 1)) / 2 - r1;
    }
}

bool InserisciBlocchi(StatoArmature& a, const std::vector<BloccoProposto>& blocchi,
                      const std::function<void(const BloccoProposto&, int)>& crea) {
    if (blocchi.empty() || a.NumStaffe + static_cast<int>(blocchi.size()) > a.Staffe.Capacita()) return false;
    for (const auto& b : blocchi) crea(b, ++a.NumStaffe);
    return true;
}

void IngressoBlocchi(const StatoArmature& a, double xa, std::string_view richiesta, int primo, StatoDialogoFerri& x) {
    const auto& s = a.Staffe;
    x.FeDlg_BloccoUnico = x.FeDlg_BloccoSin = x.FeDlg_BloccoCentr = x.FeDlg_BloccoDes = 0;
    if (primo < 1 || primo > a.NumStaffe) return;
    if (richiesta.empty()) {
        const int j = primo;
        x.FeDlg_BloccoUnico = 1;
        x.FeDlg_OrBloc = s.XVerticeBlocco(j, 1);
        x.FeDlg_Lbloc = s.Lbloc(j);
        x.FeDlg_FiBloc = s.FiBloc(j);
        x.FeDlg_PasBloc = s.PasBloc(j);
        x.FeDlg_BracBloc = s.BracBloc(j);
        x.FeDlg_LancStaf = s.LancStaf(j);
        x.FeDlg_ChiusuraStaffa = s.ChiusuraStaf(j);
        StiliIn(s, j, x);
        return;
    }
    for (int j = primo; j <= a.NumStaffe; ++j) {
        const int k = Campo(rt::trim(s.TipoBlocco(j).str()));
        CampiBlocco f = Campi(x, k);
        *f.origine = s.XVerticeBlocco(j, 1) - xa;
        *f.lunghezza = s.Lbloc(j);
        *f.diametro = s.FiBloc(j);
        *f.passo = s.PasBloc(j);
        *f.bracci = s.BracBloc(j);
        (k == 0 ? x.FeDlg_BloccoSin : k == 2 ? x.FeDlg_BloccoDes : x.FeDlg_BloccoCentr) = 1;
        x.FeDlg_LancStaf = s.LancStaf(j);
        x.FeDlg_ChiusuraStaffa = s.ChiusuraStaf(j);
    }
    StiliIn(s, a.NumStaffe, x);
}

bool RitornoBlocchi(StatoArmature& a, double xa, std::string_view richiesta, int primo, const StatoDialogoFerri& x,
                    const std::function<void(const std::string&, int)>& aggiorna) {
    auto& s = a.Staffe;
    if (primo < 1 || primo > a.NumStaffe) return false;
    StatoDialogoFerri area = x;
    const auto comuni = [&](int j) {
        StiliOut(s, j, area);
        s.LancStaf(j) = area.FeDlg_LancStaf;
        s.ChiusuraStaf(j) = area.FeDlg_ChiusuraStaffa;
    };
    if (richiesta.empty()) {
        const int j = primo;
        comuni(j);
        s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = area.FeDlg_OrBloc;
        s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = area.FeDlg_OrBloc + area.FeDlg_Lbloc;
        s.Lbloc(j) = area.FeDlg_Lbloc;
        s.FiBloc(j) = static_cast<int>(area.FeDlg_FiBloc);
        s.PasBloc(j) = area.FeDlg_PasBloc;
        s.BracBloc(j) = area.FeDlg_BracBloc;
        if (aggiorna) aggiorna(rt::trim(s.TipoBlocco(j).str()), j);
        return true;
    }
    // The planned extents (the blocks as the arrangement placed them) and the returned spacings
    // give the first stirrups.
    std::vector<BloccoProposto> blocchi;
    for (int j = primo; j <= a.NumStaffe; ++j) {
        BloccoProposto b;
        b.tipo = rt::trim(s.TipoBlocco(j).str());
        b.inizio = s.XVerticeBlocco(j, 1) - xa;
        b.fine = s.XVerticeBlocco(j, 2) - xa;
        b.passo = *Campi(area, Campo(b.tipo)).passo;
        blocchi.push_back(b);
    }
    PrimeStaffe(richiesta, blocchi);
    for (int j = primo; j <= a.NumStaffe; ++j) {
        const BloccoProposto& b = blocchi[u(j - primo)];
        CampiBlocco f = Campi(area, Campo(b.tipo));
        comuni(j);
        s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = *f.origine + xa;
        s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = s.XVerticeBlocco(j, 1) + *f.lunghezza;
        s.Lbloc(j) = *f.lunghezza;
        s.FiBloc(j) = static_cast<int>(*f.diametro);
        s.PasBloc(j) = *f.passo;
        s.BracBloc(j) = *f.bracci;
        s.DistPrimaStaffa(j) = b.prima;
        if (aggiorna) aggiorna(b.tipo, j);
    }
    return true;
}

}  // namespace dunor

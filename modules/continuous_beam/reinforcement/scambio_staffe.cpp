#include "modules/continuous_beam/reinforcement/scambio_staffe.h"

#include <cstddef>
#include <string>
#include <vector>

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/reinforcement/proposte_staffe.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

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

void IngressoStaffe(const StatoArmature& a, const TraveArmature& t, std::string_view richiesta, int primo, int c,
                    StatoDialogoFerri& x) {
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
        *f.origine = s.XVerticeBlocco(j, 1) - at(t.XA, c);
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

void TagliStaffe(StatoArmature& a, const TraveArmature& t, int primo, int ultimo, int c) {
    auto& st = a.Staffe;
    if (c < 0 || c > t.n + 1) return;
    const int ts = u(c) < t.TipoSezione.size() ? t.TipoSezione[u(c)] : 1;
    for (int j = primo; j <= ultimo && j <= a.NumStaffe; ++j) {
        LunghezzeStaffa ls;
        if (LunghezzaTaglioStaffa(ts, st.BracBloc(j), st.LancStaf(j), at(t.H, c), at(t.BaseAnima, c),
                                  at(t.BaseMaggiore, c), at(t.AltezzaAla, c), at(t.AltezzaTotale, c), t.Copriferro, ls)) {
            st.LunghezzaStaffa(j) = ls.staffa;
            if (ls.con_ala) st.LunghezzaStaffaAla(j) = ls.ala;
        }
    }
}

bool RitornoStaffe(StatoArmature& a, const TraveArmature& t, std::string_view richiesta, int primo, int c,
                   const StatoDialogoFerri& x) {
    auto& s = a.Staffe;
    if (primo < 1 || primo > a.NumStaffe) return false;
    StatoDialogoFerri area = x;
    if (richiesta.empty()) {
        const int j = primo;
        StiliOut(s, j, area);
        s.LancStaf(j) = area.FeDlg_LancStaf;
        s.ChiusuraStaf(j) = area.FeDlg_ChiusuraStaffa;
        s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = area.FeDlg_OrBloc;
        s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = area.FeDlg_OrBloc + area.FeDlg_Lbloc;
        s.Lbloc(j) = area.FeDlg_Lbloc;
        s.FiBloc(j) = static_cast<int>(area.FeDlg_FiBloc);
        s.PasBloc(j) = area.FeDlg_PasBloc;
        s.BracBloc(j) = area.FeDlg_BracBloc;
        AggiornaValori(a, t, rt::trim(s.TipoBlocco(j).str()), j);
        TagliStaffe(a, t, j, j, c);
        return true;
    }
    // The proposal's lengths and the returned spacings give the first stirrups.
    std::vector<BloccoProposto> blocchi;
    for (int j = primo; j <= a.NumStaffe; ++j) {
        BloccoProposto b;
        b.tipo = rt::trim(s.TipoBlocco(j).str());
        b.inizio = s.XVerticeBlocco(j, 1) - at(t.XA, c);
        b.fine = b.inizio + s.Lbloc(j);
        b.passo = *Campi(area, Campo(b.tipo)).passo;
        blocchi.push_back(b);
    }
    PrimeStaffe(richiesta, blocchi);
    for (int j = primo; j <= a.NumStaffe; ++j) {
        const BloccoProposto& b = blocchi[u(j - primo)];
        CampiBlocco f = Campi(area, Campo(b.tipo));
        StiliOut(s, j, area);
        s.LancStaf(j) = area.FeDlg_LancStaf;
        s.ChiusuraStaf(j) = area.FeDlg_ChiusuraStaffa;
        s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = *f.origine + at(t.XA, c);
        s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = s.XVerticeBlocco(j, 1) + *f.lunghezza;
        s.Lbloc(j) = *f.lunghezza;
        s.FiBloc(j) = static_cast<int>(*f.diametro);
        s.PasBloc(j) = *f.passo;
        s.BracBloc(j) = *f.bracci;
        s.DistPrimaStaffa(j) = b.prima;
        AggiornaValori(a, t, b.tipo, j);
    }
    TagliStaffe(a, t, primo, a.NumStaffe, c);
    return true;
}

}  // namespace dunor

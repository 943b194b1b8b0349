#include "tests/dialogs/chiamante_support.h"

#include <sstream>

#include "common/stato.h"
#include "common/stato_modulo.h"
#include "dialogs/frm_ferri_long.h"
#include "dialogs/frm_ferri_staf.h"
#include "runtime/numbers.h"

namespace dunor::testing {

FinestraChiamante::FinestraChiamante(platform::MdiForm& principale, std::string nome, int modulo)
    : FinestraVuota(principale, nome, modulo) {
    if (nome == "TraveCon" || nome == "TraveRov")
        Griglia = std::make_unique<platform::Grid>(*this, nome == "TraveCon" ? "GridTraCon" : "GridTraRov", 0);
}

void FinestraChiamante::Campate(const std::vector<double>& luci, const std::vector<double>& altezze) {
    const int col_h = Name() == "TraveCon" ? 7 : 6;
    Griglia->SetCols(8);
    Griglia->SetRows(static_cast<int>(luci.size()) + 1);
    for (std::size_t i = 0; i < luci.size(); ++i) {
        Griglia->SetTextMatrix(static_cast<int>(i) + 1, 1, rt::number_text(luci[i]));
        Griglia->SetTextMatrix(static_cast<int>(i) + 1, col_h, rt::number_text(altezze[i]));
    }
}

void DialogoProva::SetUp() {
    AzzeraStatoProgramma();
    rt::set_decimal_separator(',');
    principale = std::make_unique<platform::MdiForm>("Dunor");
    Modulo.FinestraPrincipale = principale.get();
}

void DialogoProva::TearDown() {
    AzzeraStatoProgramma();
    finestra.reset();
    principale.reset();
    rt::set_decimal_separator('.');
}

FinestraChiamante& DialogoProva::apri_finestra(const std::string& nome, int modulo) {
    finestra = std::make_unique<FinestraChiamante>(*principale, nome, modulo);
    Modulo.IndiceModulo = modulo;
    Modulo.FormModulo = finestra.get();
    return *finestra;
}

StatoDialogoFerri DialogoProva::invoca_ferro(const BarraProva& b, std::function<void(platform::Form&)> utente) {
    FrmFerriLong& f = frmFerriLong();
    f.LabelPos.SetCaption("Posizione " + std::to_string(b.posizione) + "  -  " + b.descrizione);
    f.SetTag(b.tipo);
    StatoDialogoFerri& x = DialogoFerri;
    x.FeDlg_MostraPos = 1;
    x.FeDlg_MostraNumFe = 1;
    x.FeDlg_NumFer = b.num_ferri;
    x.FeDlg_Fi = b.diametro;
    const int n = static_cast<int>(b.X.size());
    x.FeDlg_NumVertici = n;
    x.FeDlg_XVertici.redim(1, n);
    x.FeDlg_YVertici.redim(1, n);
    for (int i = 1; i <= n; ++i) {
        x.FeDlg_XVertici(i) = b.X[i - 1];
        x.FeDlg_YVertici(i) = b.Y[i - 1];
    }
    x.FeDlg_Lprinc = b.lprinc;
    x.FeDlg_RifLprinc = b.rif_lprinc;
    x.FeDlg_EstremSin = b.estrem_sin;
    x.FeDlg_EstremDes = b.estrem_des;
    x.FeDlg_LancSin = b.lanc_sin;
    x.FeDlg_LancDes = b.lanc_des;
    x.FeDlg_DeltXsin = b.dxs;
    x.FeDlg_DeltYsin = b.dys;
    x.FeDlg_DeltXdes = b.dxd;
    x.FeDlg_DeltYdes = b.dyd;
    ui.on_modal("frmFerriLong", std::move(utente));
    f.Show(platform::vbModal);
    f.SetTag("");
    return DialogoFerri;
}

StatoDialogoFerri DialogoProva::invoca_staffe(const StatoDialogoFerri& area, bool tre_blocchi,
                                              std::function<void(platform::Form&)> utente) {
    FrmFerriStaf& f = frmFerriStaf();
    f.SetCaption("Armatura Staffe - Campata 2");
    f.Frm1Bloc.SetVisible(false);
    f.Frm3Bloc.SetVisible(false);
    (tre_blocchi ? f.Frm3Bloc : f.Frm1Bloc).SetVisible(true);
    DialogoFerri = area;
    ui.on_modal("frmFerriStaf", std::move(utente));
    f.Show(platform::vbModal);
    return DialogoFerri;
}

std::string Istantanea(const StatoDialogoFerri& s) {
    std::ostringstream o;
    auto stile = [&](const std::string& n, float d, double c, bool b, bool i, bool u) {
        o << n << '|' << d << '|' << c << '|' << b << i << u << ';';
    };
    stile(s.FeDlg_FontNamePos, s.FeDlg_FontSizePos, s.FeDlg_ColorPos, s.FeDlg_BoldPos, s.FeDlg_ItalicPos,
          s.FeDlg_UnderlinePos);
    stile(s.FeDlg_FontNameFi, s.FeDlg_FontSizeFi, s.FeDlg_ColorFi, s.FeDlg_BoldFi, s.FeDlg_ItalicFi, s.FeDlg_UnderlineFi);
    stile(s.FeDlg_FontNameQuo, s.FeDlg_FontSizeQuo, s.FeDlg_ColorQuo, s.FeDlg_BoldQuo, s.FeDlg_ItalicQuo,
          s.FeDlg_UnderlineQuo);
    stile(s.FeDlg_FontNameStaf, s.FeDlg_FontSizeStaf, s.FeDlg_ColorStaf, s.FeDlg_BoldStaf, s.FeDlg_ItalicStaf,
          s.FeDlg_UnderlineStaf);
    o << s.FeDlg_MostraPos << s.FeDlg_MostraIndicatore << s.FeDlg_MostraNumFe << s.FeDlg_MostraLtot
      << s.FeDlg_MostraQuote << ';' << s.FeDlg_NumVertici << ':';
    for (double v : s.FeDlg_XVertici.values()) o << v << ',';
    for (double v : s.FeDlg_YVertici.values()) o << v << ',';
    o << ';' << s.FeDlg_NumFer << ';' << s.FeDlg_Fi << ';' << s.FeDlg_RifLprinc << ';' << s.FeDlg_Lprinc << ';'
      << s.FeDlg_LancSin << ';' << s.FeDlg_LancDes << ';' << s.FeDlg_EstremSin << ';' << s.FeDlg_EstremDes << ';'
      << s.FeDlg_DeltXsin << ';' << s.FeDlg_DeltXdes << ';' << s.FeDlg_DeltYsin << ';' << s.FeDlg_DeltYdes << ';'
      << s.FeDlg_CampataCorrente << ';';
    for (double v : s.FeDlg_XInizioCampata.values()) o << v << ',';
    o << ';' << s.FeDlg_BloccoUnico << s.FeDlg_BloccoSin << s.FeDlg_BloccoCentr << s.FeDlg_BloccoDes << ';';
    for (double v : {s.FeDlg_OrBloc, s.FeDlg_Lbloc, s.FeDlg_FiBloc, s.FeDlg_PasBloc, s.FeDlg_OrBlocSin,
                     s.FeDlg_LblocSin, s.FeDlg_FiBlocSin, s.FeDlg_PasBlocSin, s.FeDlg_OrBlocCentr, s.FeDlg_LblocCentr,
                     s.FeDlg_FiBlocCentr, s.FeDlg_PasBlocCentr, s.FeDlg_OrBlocDes, s.FeDlg_LblocDes, s.FeDlg_FiBlocDes,
                     s.FeDlg_PasBlocDes, s.FeDlg_LancStaf})
        o << v << ',';
    o << s.FeDlg_BracBloc << s.FeDlg_BracBlocSin << s.FeDlg_BracBlocCentr << s.FeDlg_BracBlocDes << ';'
      << s.FeDlg_ChiusuraStaffa;
    return o.str();
}

void StiliDiProva(StatoDialogoFerri& s) {
    s.FeDlg_FontNamePos = "Arial";
    s.FeDlg_FontSizePos = 8;
    s.FeDlg_ColorPos = 0x0000FF;
    s.FeDlg_BoldPos = true;
    s.FeDlg_FontNameFi = "Times New Roman";
    s.FeDlg_FontSizeFi = 9;
    s.FeDlg_ColorFi = 0x00FF00;
    s.FeDlg_ItalicFi = true;
    s.FeDlg_FontNameQuo = "Courier New";
    s.FeDlg_FontSizeQuo = 7;
    s.FeDlg_ColorQuo = 0x808080;
    s.FeDlg_FontNameStaf = "Verdana";
    s.FeDlg_FontSizeStaf = 6;
    s.FeDlg_ColorStaf = 0x123456;
    s.FeDlg_UnderlineStaf = true;
}

}  // namespace dunor::testing

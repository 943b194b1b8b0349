#include "tests/common/bars/ferri_support.h"

#include <cmath>
#include <filesystem>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/testo_vettoriale.h"
#include "runtime/text.h"
#include "common/stato_percorsi.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/paths.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"

namespace ferri_test {

std::ostream& operator<<(std::ostream& os, const Segmento& s) {
    return os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ") #" << std::hex << s.colore << std::dec;
}
std::ostream& operator<<(std::ostream& os, const Scritta& s) {
    return os << '"' << s.testo << "\" at (" << s.x << ", " << s.y << ")";
}

std::vector<Segmento> linee(const std::vector<platform::DrawOp>& ops) {
    std::vector<Segmento> out;
    for (const auto& op : ops)
        if (const auto* l = std::get_if<platform::LineOp>(&op)) out.push_back({l->x1, l->y1, l->x2, l->y2, l->color});
    return out;
}

std::vector<Scritta> scritte(const std::vector<platform::DrawOp>& ops) {
    std::vector<Scritta> out;
    for (const auto& op : ops)
        if (const auto* t = std::get_if<platform::TextOp>(&op)) out.push_back({t->text, t->x, t->y});
    return out;
}

std::vector<platform::BoxOp> riquadri(const std::vector<platform::DrawOp>& ops) {
    std::vector<platform::BoxOp> out;
    for (const auto& op : ops)
        if (const auto* b = std::get_if<platform::BoxOp>(&op)) out.push_back(*b);
    return out;
}

bool uguale(const Segmento& a, const Segmento& b, bool in_ogni_verso) {
    const auto vicino = [](double p, double q) { return std::fabs(p - q) < 1e-9; };
    const bool dritto = vicino(a.x1, b.x1) && vicino(a.y1, b.y1) && vicino(a.x2, b.x2) && vicino(a.y2, b.y2);
    const bool rovescio = vicino(a.x1, b.x2) && vicino(a.y1, b.y2) && vicino(a.x2, b.x1) && vicino(a.y2, b.y1);
    return a.colore == b.colore && (dritto || (in_ogni_verso && rovescio));
}

bool contiene(const std::vector<Segmento>& v, const Segmento& s, bool in_ogni_verso) {
    for (const auto& x : v)
        if (uguale(x, s, in_ogni_verso)) return true;
    return false;
}

void FerriTest::SetUp() {
    dunor::AzzeraStatoProgramma();
    std::filesystem::create_directories(dunor::rt::settings_dir());
    dunor::Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    dunor::Percorsi.PercorsoConfig = "C:\\Dunor\\";
    dunor::Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
    dunor::Percorsi.NomeFileBase = "ferri";
    std::filesystem::create_directories(dunor::rt::map_path("C:\\Dunor\\Lavori\\Doc"));
    ui.accept_ok_only_messages(true);
    PicArm.resize(800, 600);
    PicArm.scale(-100, -300, 700, 300);  // drawing units, the view's y downwards
    foglio.scale(-100, -300, 700, 300);
    dunor::Vista.PicArmatura = &PicArm;
    dunor::Disegno.PicDisegno = &foglio;
    dimensiona_tabelle();
}

void FerriTest::TearDown() {
    dunor::Modulo.FormModulo = nullptr;
    finestra.reset();
    dunor::AzzeraStatoProgramma();
}

FinestraProva& FerriTest::apri_modulo(int modulo) {
    finestra = std::make_unique<FinestraProva>(principale, modulo);
    dunor::Modulo.IndiceModulo = modulo;
    dunor::Modulo.FormModulo = finestra.get();
    dunor::Modulo.ModuloAperto = true;
    return *finestra;
}

std::ostream& operator<<(std::ostream& os, const TestoFoglio& t) {
    return os << '"' << t.testo << "\" at (" << t.x << ", " << t.y << ") h " << t.altezza << " angle " << t.angolo;
}

TestoFoglio Diritto(TestoFoglio t) {
    double a = std::fmod(t.angolo, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    t.angolo = a;
    if (a > -90 && a <= 90) return t;
    const double L = dunor::MisuraTestoVettoriale(t.testo, t.altezza).lunghezza;
    const double r = a * std::acos(-1.0) / 180;
    t.x += L * std::cos(r) - t.altezza * std::sin(r);
    t.y += L * std::sin(r) + t.altezza * std::cos(r);
    t.angolo = a > 0 ? a - 180 : a + 180;
    return t;
}

ContenutoFoglio FerriTest::sul_foglio(const std::function<void()>& disegno) {
    dunor::IniziaPassoDisegno(foglio);
    dunor::Vista.DisegnoEsecutivo = true;
    disegno();
    dunor::Vista.DisegnoEsecutivo = false;
    EXPECT_TRUE(dunor::FinePassoDisegno()) << dunor::Disegno.ErroreDis;
    ContenutoFoglio out;
    for (const auto& r : dunor::LeggiDisplayList()) {
        const std::string tipo = dunor::tipo_record(r);
        if (tipo == "Linea")
            out.linee.push_back({r.XInizio, r.YInizio, r.XFine, r.YFine, static_cast<platform::Color>(r.Colore)});
        else if (tipo == "Testo")
            out.testi.push_back({dunor::rt::trim(r.Stringa), r.XInizio, r.YInizio, r.Parametro1, r.Parametro2});
    }
    return out;
}

void dimensiona_tabelle() {
    dunor::Armature.Ferri.Dimensiona(12, 8);
    dunor::Armature.Staffe.Dimensiona(4);
}

int ferro(const std::string& tipo, std::vector<std::pair<double, double>> vertici) {
    using dunor::Armature;
    const int i = dunor::AggiungiFerro();
    auto& f = Armature.Ferri;
    f.TipoFerro(i) = tipo;
    f.NumVertici(i) = static_cast<int>(vertici.size());
    for (std::size_t k = 0; k < vertici.size(); ++k) {
        f.XVertice(i, static_cast<long>(k + 1)) = vertici[k].first;
        f.YVertice(i, static_cast<long>(k + 1)) = vertici[k].second;
    }
    f.SpessoreLinea(i) = 2;
    f.FontPosNome(i) = f.FontFiNome(i) = f.FontQuoNome(i) = "Arial";
    f.FontPosDim(i) = f.FontFiDim(i) = f.FontQuoDim(i) = 8;
    f.NumFerriGruppo(i) = 2;
    f.Diametro(i) = 16;
    f.StatoFerro(i) = 1;
    return i;
}

int blocco(const std::string& tipo, double x0, double y0, double x1, double y1, double passo) {
    using dunor::Armature;
    const int j = dunor::AggiungiStaffa();
    auto& s = Armature.Staffe;
    s.TipoBlocco(j) = tipo;
    // Corners: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    const double xs[] = {x0, x1, x0, x1}, ys[] = {y1, y1, y0, y0};
    for (int k = 1; k <= 4; ++k) {
        s.XVerticeBlocco(j, k) = xs[k - 1];
        s.YVerticeBlocco(j, k) = ys[k - 1];
    }
    s.NumVerticiBlocco(j) = 4;
    s.PasBloc(j) = passo;
    s.ColoreStaffe(j) = 4;
    s.SpessoreStaffe(j) = 2;
    s.ColoreContornoBlocco(j) = 8;
    s.FiBloc(j) = 8;
    s.BracBloc(j) = 2;
    s.FontPosNomeBlocco(j) = s.FontStafNome(j) = "Arial";
    s.FontPosDimBlocco(j) = s.FontStafDim(j) = 8;
    return j;
}

}  // namespace ferri_test

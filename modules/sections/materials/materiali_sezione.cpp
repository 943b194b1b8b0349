#include "modules/sections/materials/materiali_sezione.h"

#include <cmath>

#include "common/materials/materiali.h"
#include "runtime/numbers.h"

namespace dunor::sez {

const std::array<ClasseCls, 16> kClassiCls{{{"C8/10", 100}, {"C12/15", 150}, {"C16/20", 200}, {"C20/25", 250},
                                            {"C25/30", 300}, {"C28/35", 350}, {"C32/40", 400}, {"C35/45", 450},
                                            {"C40/50", 500}, {"C45/55", 550}, {"C50/60", 600}, {"C55/67", 670},
                                            {"C60/75", 750}, {"C70/85", 850}, {"C80/95", 950}, {"C90/105", 1050}}};

const std::array<AcciaioCA, 6> kAcciaiCA{{{"B450A", "B450A", 2600, 4500},
                                          {"B450C", "B450C", 2600, 4500},
                                          {"Fe B44k", "FeB44k", 2600, 4300},
                                          {"Fe B38k", "FeB38k", 2200, 3750},
                                          {"Fe B32k", "FeB32k", 1600, 3150},
                                          {"Fe B22k", "FeB22k", 1200, 2150}}};

std::optional<int> IndiceClasseCls(double rck) {
    for (int i = 0; i < static_cast<int>(kClassiCls.size()); ++i)
        if (kClassiCls[i].Rck == rck) return i;
    return std::nullopt;
}

std::optional<int> IndiceAcciaioCA(std::optional<double> fyk) {
    if (!fyk || *fyk == 4500) return 1;
    for (int i = 2; i < static_cast<int>(kAcciaiCA.size()); ++i)
        if (kAcciaiCA[i].Fyk == *fyk) return i;
    return std::nullopt;
}

double Tronca2(double v) { return rt::int_floor(rt::round_decimal(100 * v, 9)) / 100; }

TensioniCls TensioniAmmissibiliCls(double rck) {
    TensioniCls t;
    auto positivo = [](double v) { return v > 0 ? std::optional<double>(v) : std::nullopt; };
    const double sc = Tronca2(60 + (rck - 150) / 4);
    const double t0 = Tronca2(4 + (rck - 150) / 75);
    const double t1 = Tronca2(14 + (rck - 150) / 35);
    const double tt = Tronca2(1.1 * t1);
    t.SigmaCAmm = positivo(sc);
    t.TauC0 = positivo(t0);
    t.TauC1 = positivo(t1);
    t.TauTorsione = positivo(tt);
    return t;
}

double TauAmmAcciaio(double sigma_amm) { return sigma_amm / std::sqrt(3.0); }

namespace {

const std::vector<GradoAcciaio> kAperti{
    {"S 235              (EN 10025-2)", 2350, 3600, 2150, 3600}, {"S 275              (EN 10025-2)", 2750, 4300, 2550, 4100},
    {"S 355              (EN 10025-2)", 3550, 5100, 3350, 4700}, {"S 450              (EN 10025-2)", 4400, 5500, 4200, 5500},
    {"S 275 N/NL    (EN 10025-3)", 2750, 3900, 2550, 3700},      {"S 355 N/NL    (EN 10025-3)", 3550, 4900, 3350, 4700},
    {"S 420 N/NL    (EN 10025-3)", 4200, 5200, 3900, 5200},      {"S 460 N/NL    (EN 10025-3)", 4600, 5400, 4300, 5400},
    {"S 275 M/ML    (EN 10025-4)", 2750, 3700, 2550, 3600},      {"S 355 M/ML    (EN 10025-4)", 3550, 4700, 3350, 4500},
    {"S 420 M/ML    (EN 10025-4)", 4200, 5200, 3900, 5000},      {"S 460 M/ML    (EN 10025-4)", 4600, 5400, 4300, 5300},
    {"S 235 W          (EN 10025-5)", 2350, 3600, 2150, 3400},   {"S 355 W          (EN 10025-5)", 3550, 5100, 3350, 4900}};

const std::vector<GradoAcciaio> kCavi{
    {"S 235 H              (EN 10210-1)", 2350, 3600, 2150, 3400}, {"S 275 H              (EN 10210-1)", 2750, 4300, 2550, 4100},
    {"S 355 H              (EN 10210-1)", 3550, 5100, 3350, 4900}, {"S 275 NH/NLH  (EN 10210-1)", 2750, 3900, 2550, 3700},
    {"S 355 NH/NLH  (EN 10210-1)", 3550, 4900, 3350, 4700},        {"S 420 NH/NLH  (EN 10210-1)", 4200, 5400, 3900, 5200},
    {"S 460 NH/NLH  (EN 10210-1)", 4600, 5600, 4300, 5500},        {"S 235 H              (EN 10219-1)", 2350, 3600, 0, 0},
    {"S 275 H              (EN 10219-1)", 2750, 4300, 0, 0},       {"S 355 H              (EN 10219-1)", 3550, 5100, 0, 0},
    {"S 275 NH/NLH  (EN 10219-1)", 2750, 3700, 0, 0},              {"S 355 NH/NLH  (EN 10219-1)", 3550, 4700, 0, 0},
    {"S 275 MH/MLH  (EN 10219-1)", 2750, 3600, 0, 0},              {"S 355 MH/MLH  (EN 10219-1)", 3550, 4700, 0, 0},
    {"S 420 MH/MLH  (EN 10219-1)", 4200, 5000, 0, 0},              {"S 460 MH/MLH  (EN 10219-1)", 4600, 5300, 0, 0}};

const std::vector<GradoAcciaio> kFreddo{{"S 250 GD+Z    (UNI EN 10326)", 2500, 3300, 2500, 3300},
                                        {"S 280 GD+Z    (UNI EN 10326)", 2800, 3600, 2800, 3600},
                                        {"S 320 GD+Z    (UNI EN 10326)", 3200, 3900, 3200, 3900},
                                        {"S 350 GD+Z    (UNI EN 10326)", 3500, 4200, 3500, 4200}};

}  // namespace

ListaAcciaiSL AcciaiSL(int tipo_laminazione, int profilo_cavo, int classe_spessore) {
    if (tipo_laminazione == 1) return {"Grado acciaio (laminati a freddo):", kFreddo};
    if (profilo_cavo == 0) return {"Grado acciaio (sezione aperta):", kAperti};
    if (classe_spessore == 0) return {"Grado acciaio (sezione cava):", kCavi};
    return {"Grado acciaio (sezione cava):", std::vector<GradoAcciaio>(kCavi.begin(), kCavi.begin() + 7)};
}

Resistenze ResistenzeAcciaioSL(const ListaAcciaiSL& lista, int indice, int tipo_laminazione, int classe_spessore) {
    if (indice < 0 || indice >= static_cast<int>(lista.voci.size())) return {};
    const auto& g = lista.voci[indice];
    if (tipo_laminazione == 1 || classe_spessore == 0) return {g.fy40, g.ft40};
    return {g.fy80, g.ft80};
}

int IndiceValido(int indice, std::size_t voci) {
    return indice >= 0 && static_cast<std::size_t>(indice) < voci ? indice : 0;
}

std::optional<TensioniLegno> TensioniLegnoTA(std::string_view tipo, std::string_view categoria) {
    static constexpr TensioniLegno kResinoso[3] = {{143, 122, 133, 15}, {82, 97, 102, 12}, {26, 77, 82, 10}};
    static constexpr TensioniLegno kNonResinoso[3] = {{153, 128, 138, 20}, {92, 102, 117, 15}, {38, 92, 102, 12}};
    int c = -1;
    for (int i = 0; i < 3; ++i)
        if (kCategorieLegno[i] == categoria) c = i;
    if (c < 0) return std::nullopt;
    if (tipo == "Resinoso") return kResinoso[c];
    if (tipo == "Non Resinoso") return kNonResinoso[c];
    return std::nullopt;
}

namespace {

struct RigaLegno {
    std::string_view nome;
    double E0, E005, E90, G, Fm, Ft0, Fc0, Fc90, Fv, RhoK, RhoM;
};

// GL20 c: 355 kg/m³, the characteristic density EN 14080 gives (as GL22 c).
constexpr RigaLegno kLegniSL[kNumClassiLegno] = {
    {"Legno lamellare incollato GL20 h", 84000, 70000, 3000, 6500, 200, 160, 200, 25, 35, 340, 370},
    {"Legno lamellare incollato GL22 h", 105000, 88000, 3000, 6500, 220, 176, 220, 25, 35, 370, 410},
    {"Legno lamellare incollato GL24 h", 115000, 96000, 3000, 6500, 240, 192, 240, 25, 35, 385, 420},
    {"Legno lamellare incollato GL26 h", 121000, 101000, 3000, 6500, 260, 208, 260, 25, 35, 405, 445},
    {"Legno lamellare incollato GL28 h", 126000, 105000, 3000, 6500, 280, 223, 280, 25, 35, 425, 460},
    {"Legno lamellare incollato GL30 h", 136000, 113000, 3000, 6500, 300, 240, 300, 25, 35, 430, 480},
    {"Legno lamellare incollato GL32 h", 142000, 118000, 3000, 6500, 320, 256, 320, 25, 35, 440, 490},
    {"Legno lamellare incollato GL20 c", 104000, 86000, 3000, 6500, 200, 150, 185, 25, 35, 355, 390},
    {"Legno lamellare incollato GL22 c", 104000, 86000, 3000, 6500, 220, 160, 200, 25, 35, 355, 390},
    {"Legno lamellare incollato GL24 c", 110000, 91000, 3000, 6500, 240, 170, 215, 25, 35, 365, 400},
    {"Legno lamellare incollato GL26 c", 120000, 100000, 3000, 6500, 260, 190, 235, 25, 35, 385, 420},
    {"Legno lamellare incollato GL28 c", 125000, 104000, 3000, 6500, 280, 195, 240, 25, 35, 390, 420},
    {"Legno lamellare incollato GL30 c", 130000, 108000, 3000, 6500, 300, 195, 245, 25, 35, 390, 430},
    {"Legno lamellare incollato GL32 c", 135000, 112000, 3000, 6500, 320, 195, 245, 25, 35, 400, 440},
    {"Legno massiccio C14", 70000, 47000, 2300, 4400, 140, 72, 160, 20, 30, 290, 350},
    {"Legno massiccio C16", 80000, 54000, 2700, 5000, 160, 85, 170, 22, 32, 310, 370},
    {"Legno massiccio C18", 90000, 60000, 3000, 5600, 180, 100, 180, 22, 34, 320, 380},
    {"Legno massiccio C20", 95000, 64000, 3200, 5900, 200, 115, 190, 23, 36, 330, 390},
    {"Legno massiccio C22", 100000, 67000, 3300, 6300, 220, 130, 200, 24, 38, 340, 410},
    {"Legno massiccio C24", 110000, 74000, 3700, 6900, 240, 145, 210, 25, 40, 350, 420},
    {"Legno massiccio C27", 115000, 77000, 3800, 7200, 270, 165, 220, 25, 40, 360, 430},
    {"Legno massiccio C30", 120000, 80000, 4000, 7500, 300, 190, 240, 27, 40, 380, 460}};

}  // namespace

std::string_view NomeClasseLegno(int indice) {
    return indice >= 0 && indice < kNumClassiLegno ? kLegniSL[indice].nome : std::string_view{};
}

ProprietaLegno ClasseLegno(int indice, std::string_view nome, const ProprietaLegno& prima) {
    ProprietaLegno p = prima;
    p.NomeClasse = std::string(nome);
    if (indice < 0 || indice >= kNumClassiLegno) return p;
    const auto& r = kLegniSL[indice];
    p.E0Medio = r.E0; p.E005 = r.E005; p.E90Medio = r.E90; p.GMedio = r.G;
    p.FmK = r.Fm; p.Ft0K = r.Ft0; p.Fc0K = r.Fc0; p.Fc90K = r.Fc90; p.FvK = r.Fv;
    p.RhoK = r.RhoK; p.RhoMedia = r.RhoM;
    p.Ft90K = indice <= 13 ? 5 : 4;
    p.FrK = 12;
    return p;
}

std::array<double, 5> AggiornaValoriProgetto() {
    auto& m = Materiali;
    if (m.TipoAcciaio.empty()) {
        m.TipoAcciaio = "B450C";
        m.Fyk = 4500;
    }
    CalcolaMateriali();
    return {m.Fck, m.Fcd, m.Fbd, m.Fyk, m.Fyd};
}

}  // namespace dunor::sez

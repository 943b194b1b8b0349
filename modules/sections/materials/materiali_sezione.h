#pragma once
// The material tables of the section window: concrete classes, reinforcing-steel grades, the
// automatic allowable stresses, structural-steel grades of both methods, timber kinds and
// classes, and the other timber lists. The combos fill from these tables; a new grade is a row.
// Stresses and moduli in kg/cm² (daN/cm² under "SI", same numbers), densities in kg/m³.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunor::sez {

// "Calcestruzzo", "Acciaio", "Legno" and the unit weight each gives [kg/m³].
struct Materiale {
    std::string_view nome;
    double peso_specifico;
};
inline constexpr std::array<Materiale, 3> kMateriali{{{"Calcestruzzo", 2500}, {"Acciaio", 7850}, {"Legno", 600}}};

struct ClasseCls {
    std::string_view nome;
    double Rck;
};
extern const std::array<ClasseCls, 16> kClassiCls;
// The class whose cube strength is Rck; empty for any other value (the combo then has none).
std::optional<int> IndiceClasseCls(double rck);

struct AcciaioCA {
    std::string_view voce;         // combo item: "Fe B44k"
    std::string_view TipoAcciaio;  // stored grade: "FeB44k"
    double sigma_amm;
    double Fyk;
};
extern const std::array<AcciaioCA, 6> kAcciaiCA;
// The grade chosen at load from Fyk: 4500 or empty "B450C" (never "B450A"), 4300, 3750, 3150,
// 2150 their grades; empty otherwise.
std::optional<int> IndiceAcciaioCA(std::optional<double> fyk);

// Automatic allowable concrete stresses from Rck, each cut (not rounded) to two decimals; a
// value that is not above 0 is not written (empty).
struct TensioniCls {
    std::optional<double> SigmaCAmm, TauC0, TauC1, TauTorsione;
};
TensioniCls TensioniAmmissibiliCls(double rck);
double Tronca2(double v);  // Int(100 v) / 100

// Structural steel for allowable stresses: "Fe 360", "Fe 430", "Fe 510".
struct AcciaioTA {
    std::string_view nome;
    double sigma_amm;
};
inline constexpr std::array<AcciaioTA, 3> kAcciaiTA{{{"Fe 360", 1600}, {"Fe 430", 1900}, {"Fe 510", 2400}}};
double TauAmmAcciaio(double sigma_amm);  // σ / √3

// Structural steel grades for limit states: the list in use depends on the rolling kind
// (0 hot-rolled, 1 cold-formed and sheets), the section kind (0 open, 1 hollow) and the
// thickness class (0 t ≤ 40 mm, 1 40 < t ≤ 80 mm).
struct GradoAcciaio {
    std::string_view voce;
    double fy40, ft40, fy80, ft80;  // 0 where the grade has no value over 40 mm
};
struct ListaAcciaiSL {
    std::string_view didascalia;  // caption of the grade label
    std::vector<GradoAcciaio> voci;
};
ListaAcciaiSL AcciaiSL(int tipo_laminazione, int profilo_cavo, int classe_spessore);
// The grade's fy and ft for the thickness class (0 and 0 for an index outside the list).
struct Resistenze {
    double Fyk = 0, Ftk = 0;
};
Resistenze ResistenzeAcciaioSL(const ListaAcciaiSL& lista, int indice, int tipo_laminazione, int classe_spessore);
// A stored index that does not fit the list selects the first item.
int IndiceValido(int indice, std::size_t voci);

// Timber for allowable stresses: kinds "Resinoso", "Non Resinoso", categories "I", "II", "III".
inline constexpr std::array<std::string_view, 2> kLegniTA{"Resinoso", "Non Resinoso"};
inline constexpr std::array<std::string_view, 3> kCategorieLegno{"I", "II", "III"};
struct TensioniLegno {
    double SigmaTAmmLegno, SigmaCAmmLegno, SigmaFAmmLegno, TauAmmLegno;
};
std::optional<TensioniLegno> TensioniLegnoTA(std::string_view tipo, std::string_view categoria);

// Timber strength classes for limit states (glued laminated 0 … 13, solid 14 … 21).
struct ProprietaLegno {
    std::string NomeClasse;
    double E0Medio = 0, E005 = 0, E90Medio = 0, GMedio = 0, RhoK = 0, RhoMedia = 0;
    double FmK = 0, Ft0K = 0, Ft90K = 0, Fc0K = 0, Fc90K = 0, FvK = 0, FrK = 0;
};
inline constexpr int kNumClassiLegno = 22;
std::string_view NomeClasseLegno(int indice);  // empty outside 0 … 21
// The class record; outside 0 … 21 only the name is given (the other members stay `prima`).
ProprietaLegno ClasseLegno(int indice, std::string_view nome, const ProprietaLegno& prima);

inline constexpr std::array<std::string_view, 2> kQualita{"assenza controllo qualità", "controllo qualità"};
inline constexpr std::array<std::string_view, 12> kResFuoco{"R0", "R05", "R10", "R15", "R20", "R30",
                                                            "R45", "R60", "R90", "R120", "R150", "R180"};
inline constexpr std::array<std::string_view, 9> kCategorieQacc{
    "Abitazione, Uffici", "Ambienti affollati", "Magazzini, biblioteche", "Rimesse (peso <=30 kN)",
    "Rimesse (peso > 30 kN)", "Coperture - Vento", "Neve (fino a 1000 m)", "Neve (oltre i 1000 m)",
    "Variazioni termiche"};
inline constexpr std::array<std::string_view, 3> kAccostaProf{"Accosta lato lungo", "Accosta lato corto",
                                                             "Vertici contrapposti"};

// The design values shown in boxes 21 … 25 after a class or grade change: CalcolaMateriali on
// the current Rck, Fyk, TipoAcciaio (an empty grade becomes "B450C" with 4500), which keeps the
// coefficients the user set and follows the class. Fck, Fcd, Fbd, Fyk, Fyd.
std::array<double, 5> AggiornaValoriProgetto();

}  // namespace dunor::sez

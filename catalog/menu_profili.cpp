#include "catalog/menu_profili.h"

#include <string>

#include "catalog/catalogo_profili.h"

namespace dunor {

namespace {

// One submenu of the tree: its caption and control name, the family of its leaves (none for a
// submenu that only opens others) and, nested, the submenus that follow its leaves.
struct NodoMenu {
    const char* Caption;
    const char* Nome;
    const char* Parola;  // key word of the family, or nullptr
    std::vector<NodoMenu> Figli;
};

const std::vector<NodoMenu>& albero_i() {
    static const std::vector<NodoMenu> a{
        {"IPE", "MNU_Profili_IPEuni", "IPE", {}},
        {"IPN", "MNU_Profili_IPN_", "IPN", {}},
        {"IPE A", "MNU_Profili_IPEA_", "IPEA", {}},
        {"IPE O", "MNU_Profili_IPEO_", "IPEO", {}},
        {"IPEX", "MNU_Profili_IPEX_", "IPEX", {}},
    };
    return a;
}

const std::vector<NodoMenu>& albero_h() {
    static const std::vector<NodoMenu> a{
        {"HE A", "MNU_Profili_HEA_", "HEA", {{"Profili HEA non prodotti in Italia", "MNU_Profili_HEAnon_", "HEAnon", {}}}},
        {"HE B", "MNU_Profili_HEB_", "HEB", {{"Profili HEB non prodotti in Italia", "MNU_Profili_HEBnon_", "HEBnon", {}}}},
        {"HE M", "MNU_Profili_HEM_", "HEM", {{"Profili HEM non prodotti in Italia", "MNU_Profili_HEMnon_", "HEMnon", {}}}},
        {"HD", "MNU_Profili_HD_", "HD", {}},
        {"HE AA", "MNU_Profili_HEAA_", "HEAA", {}},
        {"HEX", "MNU_Profili_HEX_", "HEX", {}},
        {"HL", "MNU_Profili_HL_", "HL", {}},
        {"HP", "MNU_Profili_HP_", "HP", {}},
        {"UB", "MNU_Profili_UB_", "UB", {}},
        {"UC", "MNU_Profili_UC_", "UC", {}},
        {"W", "MNU_Profili_W_", "W", {}},
    };
    return a;
}

const std::vector<NodoMenu>& albero_saldati() {
    static const std::vector<NodoMenu> a{
        {"Simmetrici", "MNU_Profili_DoppioT_Sald_Simm", nullptr,
         {{"ISE", "MNU_Profili_DoppioT_Sald_Simm_ISE_", "ISE", {}},
          {"HSA", "MNU_Profili_DoppioT_Sald_Simm_HSA_", "HSA", {}},
          {"HSE", "MNU_Profili_DoppioT_Sald_Simm_HSE_", "HSE", {}},
          {"HSH", "MNU_Profili_DoppioT_Sald_Simm_HSH_", "HSH", {}},
          {"HSL", "MNU_Profili_DoppioT_Sald_Simm_HSL_", "HSL", {}},
          {"HSU", "MNU_Profili_DoppioT_Sald_Simm_HSU_", "HSU", {}}}},
        {"Asimmetrici HSD", "MNU_Profili_DoppioT_Sald_Asimm", "HSD", {}},
    };
    return a;
}

// The menus directly under "S&ezioni" that hold leaves of their own: the family of their leaves
// and the submenus that follow them.
struct RadiceMenu {
    platform::Menu* RadiciMenuProfili::*Menu;
    const char* Parola;
    std::vector<NodoMenu> Figli;
};

const std::vector<RadiceMenu>& radici() {
    using R = RadiciMenuProfili;
    static const std::vector<RadiceMenu> a{
        {&R::U, "U", {{"Profili a U non unificati", "MNU_Profili_Unon_", "Unon", {}}}},
        {&R::UPN, "UPN", {{"Profili UPN non unificati", "MNU_Profili_UPNnon_", "UPNnon", {}}}},
        {&R::UAP, "UAP", {}},
        {&R::LUguali, "L_uguali", {{"Profili ad L ali uguali non unificati", "MNU_Profili_L_ugualiNon", "L_uguali_non", {}}}},
        {&R::LDisuguali, "L_disuguali",
         {{"Profili ad L ali disuguali non unificati", "MNU_Profili_L_disugualiNon", "L_disuguali_non", {}}}},
        {&R::TTondi, "Ttondi", {}},
        {&R::TVivi, "Tvivi", {}},
        {&R::Rotaie, "Rotaie", {}},
        {&R::Cave, nullptr,
         {{"Tubi circolari", "MNU_Profili_Cave_Tubi_", "Cave_Tubi", {}},
          {"Tubi quadrati", "MNU_Profili_Cave_Quad_", "Cave_Quad", {}},
          {"Tubi rettangolari", "MNU_Profili_Cave_Rett_", "Cave_Rett", {}}}},
        {&R::Lamiere, nullptr,
         {{"Tipo 1 H 53", "MNU_Profili_Lamiere1_", "Lamiere1", {}},
          {"Tipo 2 H 40", "MNU_Profili_Lamiere2_", "Lamiere2", {}},
          {"Tipo 2 H 40 R", "MNU_Profili_Lamiere3_", "Lamiere3", {}},
          {"Tipo 4 H 95", "MNU_Profili_Lamiere4_", "Lamiere4", {}},
          {"Metecno AS 65", "MNU_Profili_Lamiere5_", "Lamiere5", {}},
          {"Metecno AS 65 R", "MNU_Profili_Lamiere6_", "Lamiere6", {}},
          {"H55-P600", "MNU_Profili_Lamiere7_", "Lamiere7", {}},
          {"Tipo A 75/P 570 - V - HI-BOND", "MNU_Profili_Lamiere8_", "Lamiere8", {}},
          {"Tipo A 70/P 212,5", "MNU_Profili_Lamiere9_", "Lamiere9", {}}}},
    };
    return a;
}

void costruisci(MenuProfili& m, platform::Menu& genitore, const NodoMenu& n);

// The leaves of the family `parola` (none when nullptr) into `s`, then its submenus; `s` is
// enabled when any of its items is.
void riempi(MenuProfili& m, platform::Menu& s, const char* parola, const std::vector<NodoMenu>& figli) {
    if (parola) {
        const FamigliaProfili* f = FamigliaDaParola(parola);
        const TabellaProfili* t = f ? CatalogoProfili.tabella(*f) : nullptr;
        if (f && t) {
            auto voci = std::make_unique<platform::ControlArray<platform::Menu>>(s, std::string(f->Menu));
            for (std::size_t i = 0; i < t->Righe.size(); ++i) {
                platform::Menu& v = voci->add(static_cast<int>(i + 1));
                v.SetCaption(t->Righe[i].Didascalia);
                platform::attach_view(v);
            }
            voci->on(&platform::Menu::Click, [f](int Index) { EseguiProfilo(*f, Index); });
            m.Voci.push_back(std::move(voci));
        }
    }
    for (const NodoMenu& figlio : figli) costruisci(m, s, figlio);
    bool vuoto = true;
    for (const platform::Menu* v : s.items()) vuoto = vuoto && !v->Enabled();
    s.SetEnabled(!vuoto);
}

void costruisci(MenuProfili& m, platform::Menu& genitore, const NodoMenu& n) {
    auto sotto = std::make_unique<platform::Menu>(genitore, n.Nome);
    platform::Menu& s = *sotto;
    s.SetCaption(n.Caption);
    platform::attach_view(s);  // built after the form loaded: the back end has to be told
    m.Sottomenu.push_back(std::move(sotto));
    riempi(m, s, n.Parola, n.Figli);
}

}  // namespace

MenuProfili::~MenuProfili() {
    Voci.clear();
    while (!Sottomenu.empty()) Sottomenu.pop_back();
}

int MenuProfili::numero_voci() const {
    int n = 0;
    for (const auto& v : Voci) n += v->Count();
    return n;
}

std::unique_ptr<MenuProfili> CostruisciMenuProfili(platform::Menu& profili_i, platform::Menu& profili_h,
                                                   platform::Menu& saldati) {
    auto m = std::make_unique<MenuProfili>();
    for (const NodoMenu& n : albero_i()) costruisci(*m, profili_i, n);
    for (const NodoMenu& n : albero_h()) costruisci(*m, profili_h, n);
    for (const NodoMenu& n : albero_saldati()) costruisci(*m, saldati, n);
    return m;
}

std::unique_ptr<MenuProfili> CostruisciMenuProfili(const RadiciMenuProfili& r) {
    auto m = CostruisciMenuProfili(*r.I, *r.H, *r.Saldati);
    for (platform::Menu* v : {r.I, r.H, r.Saldati}) {
        bool vuoto = true;
        for (const platform::Menu* s : v->items()) vuoto = vuoto && !s->Enabled();
        v->SetEnabled(!vuoto);
    }
    for (const RadiceMenu& n : radici()) riempi(*m, *(r.*(n.Menu)), n.Parola, n.Figli);
    return m;
}

}  // namespace dunor

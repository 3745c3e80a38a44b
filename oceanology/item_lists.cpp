/*
 * Holds the Russian texts of the six groups and their items, and turns them from UTF-8 into menu
 * items on request. Groups are numbered from 1, so group g uses row g - 1 of the table.
 */
#include "oceanology/item_lists.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace ondrava::oceanology {
namespace {

using ui::MenuItem;

// Row order must match the Group enum and groupTexts(). A row has to fit into kMostItems entries;
// the last one fills all 16.
const std::array<std::vector<std::string_view>, kGroupCount> kItems = {{
    {"Инерционный период", "Параметр Кориолиса", "Параметр Россби", "Ускорение силы тяжести",
     "Центробежная сила Земли"},
    {"Баротр.радиус деформации", "Глубина Экмана", "Ск. длинных гравит. волн"},
    {"Уплотнение при смешении"},
    {"ЗВЦ (морские воды)", "Расст. между станциями", "Редукц. поправка ТГ", "Редукц. поправка ТМ",
     "Обработка станций (I)", "Обработка станций (II)"},
    {"Адиабат. градиент T°C", "Потенциальная темп-ра", "Скорость звука", "Теплоемкость", "T°C замерзания",
     "T°C наиб. плотности"},
    {"Аном.плот.═►ус.уд.объем", "Глубина  ═► давление", "Давление ═► глубина", "Изотерм. сжимаемость", "Плотность",
     "Производные плотности", "Производные уд. объема", "Соленостное сжатие", "S ◄═ T°C и плотность",
     "T°C ◄═ S и плотность", "Термическое расширение", "Термохалин. производная", "Удельный объем",
     "Уд. объем►усл. уд. объем", "Ус. уд.объем►аном. плот.", "Электропров. в соленость"},
}};

}  // namespace

std::span<const MenuItem> groupTexts() {
  // Built on the first call and kept, so the returned span stays valid.
  static const std::array<MenuItem, kGroupCount> groups = {
      MenuItem::fromUtf8("Геофизика"),     MenuItem::fromUtf8("Динамика"),
      MenuItem::fromUtf8("Перемешивание"), MenuItem::fromUtf8("Обработка станций"),
      MenuItem::fromUtf8("Термодинамика"), MenuItem::fromUtf8("Уравнение состояния"),
  };
  return groups;
}

void loadOceanologyItems(int group, ItemList& items, int& count) {
  if (group < 1 || group > kGroupCount) return;
  const auto& texts = kItems[group - 1];
  count = static_cast<int>(texts.size());
  // Entries past count keep their earlier texts: loading group 3 after group 5 rewrites one entry
  // and leaves five old ones, so readers must stop at count.
  std::transform(texts.begin(), texts.end(), items.begin(), [](std::string_view t) { return MenuItem::fromUtf8(t); });
}

}  // namespace ondrava::oceanology

// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "NameTable.h"

#include <QHash>
#include <QStringList>
#include <QtGlobal>

// Holds the weighted characters that invented names are built from, and the readings for them.
// Each list is a static table built on first use and returned by reference, so pointers to its
// entries stay valid for the rest of the run. Roster draws characters by weight from these lists,
// rejects a name IsReserved knows, and asks Pinyin for the reading. Pinyin builds its lookup from
// the same four lists, so a character added to one of them gets its reading without further work.
const std::vector<NameTable::Entry>& NameTable::Surnames() {
  // A weight counts only relative to the others in the pool: 72 is drawn 18 times as often as 4.
  // Order matters too, since a roll is walked through the weights from the front, so moving an
  // entry changes the names a fixed seed yields.
  static const std::vector<Entry> entries = {
      {"王", "wang", 72}, {"李", "li", 72},    {"张", "zhang", 68}, {"刘", "liu", 54},  {"陈", "chen", 45},
      {"杨", "yang", 31}, {"黄", "huang", 22}, {"赵", "zhao", 22},  {"吴", "wu", 20},   {"周", "zhou", 20},
      {"徐", "xu", 13},   {"孙", "sun", 12},   {"马", "ma", 12},    {"朱", "zhu", 11},  {"胡", "hu", 10},
      {"郭", "guo", 10},  {"何", "he", 9},     {"林", "lin", 9},    {"高", "gao", 9},   {"罗", "luo", 8},
      {"郑", "zheng", 8}, {"梁", "liang", 7},  {"谢", "xie", 6},    {"宋", "song", 6},  {"唐", "tang", 6},
      {"许", "xu", 6},    {"韩", "han", 5},    {"冯", "feng", 5},   {"邓", "deng", 5},  {"曹", "cao", 5},
      {"彭", "peng", 5},  {"曾", "zeng", 5},   {"肖", "xiao", 5},   {"田", "tian", 4},  {"董", "dong", 4},
      {"潘", "pan", 4},   {"袁", "yuan", 4},   {"蔡", "cai", 4},    {"蒋", "jiang", 4}, {"余", "yu", 4},
      {"于", "yu", 4},    {"杜", "du", 4},     {"叶", "ye", 4},     {"程", "cheng", 4}, {"魏", "wei", 4},
      {"苏", "su", 3},    {"吕", "lü", 3},     {"丁", "ding", 3},   {"任", "ren", 3},   {"卢", "lu", 3},
      {"姚", "yao", 3},   {"沈", "shen", 3},   {"钟", "zhong", 3},  {"姜", "jiang", 3}, {"崔", "cui", 3},
      {"谭", "tan", 3},   {"陆", "lu", 3},     {"范", "fan", 3},    {"汪", "wang", 3},  {"廖", "liao", 3},
      {"石", "shi", 3},   {"金", "jin", 3},    {"贾", "jia", 2},    {"夏", "xia", 2},   {"方", "fang", 2},
      {"邹", "zou", 2},   {"熊", "xiong", 2},  {"白", "bai", 2},    {"孟", "meng", 2},  {"秦", "qin", 2},
      {"江", "jiang", 2}, {"尹", "yin", 2},    {"薛", "xue", 2},    {"段", "duan", 2},  {"雷", "lei", 2},
      {"侯", "hou", 2},   {"龙", "long", 2},   {"史", "shi", 2},    {"陶", "tao", 2},   {"贺", "he", 2},
      {"顾", "gu", 2},    {"毛", "mao", 2},    {"郝", "hao", 2},    {"龚", "gong", 2},  {"邵", "shao", 2},
      {"万", "wan", 2},   {"严", "yan", 2},    {"武", "wu", 2},     {"戴", "dai", 2},   {"孔", "kong", 2},
      {"汤", "tang", 2},  {"温", "wen", 2},    {"康", "kang", 2},   {"施", "shi", 2},   {"付", "fu", 2},
  };
  return entries;
}

// The first character of a boy's given name is drawn from this list and the shared one together,
// the second from this list alone. Raising a weight here therefore also makes the shared
// characters rarer.
const std::vector<NameTable::Entry>& NameTable::BoyCharacters() {
  static const std::vector<Entry> entries = {
      {"浩", "hao", 6},   {"宇", "yu", 7},    {"轩", "xuan", 5}, {"博", "bo", 4},    {"俊", "jun", 5},
      {"杰", "jie", 4},   {"明", "ming", 4},  {"辉", "hui", 3},  {"鹏", "peng", 3},  {"飞", "fei", 3},
      {"强", "qiang", 2}, {"磊", "lei", 3},   {"睿", "rui", 4},  {"泽", "ze", 5},    {"航", "hang", 3},
      {"晨", "chen", 4},  {"阳", "yang", 4},  {"昊", "hao", 3},  {"然", "ran", 3},   {"远", "yuan", 2},
      {"豪", "hao", 3},   {"天", "tian", 3},  {"佑", "you", 2},  {"鸣", "ming", 2},  {"志", "zhi", 3},
      {"伟", "wei", 3},   {"建", "jian", 2},  {"家", "jia", 3},  {"景", "jing", 2},  {"逸", "yi", 3},
      {"铭", "ming", 3},  {"瑞", "rui", 3},   {"凯", "kai", 3},  {"诚", "cheng", 2}, {"斌", "bin", 2},
      {"毅", "yi", 2},    {"翔", "xiang", 2}, {"东", "dong", 2}, {"海", "hai", 2},   {"峰", "feng", 2},
      {"旭", "xu", 3},    {"鑫", "xin", 3},   {"康", "kang", 2}, {"健", "jian", 2},  {"宏", "hong", 2},
      {"亮", "liang", 2}, {"皓", "hao", 3},   {"宸", "chen", 2}, {"煜", "yu", 2},    {"涛", "tao", 2},
      {"彬", "bin", 2},   {"恒", "heng", 2},  {"帆", "fan", 3},  {"凡", "fan", 2},   {"坤", "kun", 2},
  };
  return entries;
}

// Used for girls as BoyCharacters is for boys. A character may stand in several lists, but only
// with the same reading, because Pinyin keeps one reading per character.
const std::vector<NameTable::Entry>& NameTable::GirlCharacters() {
  static const std::vector<Entry> entries = {
      {"欣", "xin", 7},  {"怡", "yi", 6},  {"萱", "xuan", 5}, {"琪", "qi", 4},   {"梦", "meng", 3}, {"瑶", "yao", 4},
      {"诗", "shi", 4},  {"涵", "han", 6}, {"雅", "ya", 4},   {"婷", "ting", 4}, {"静", "jing", 3}, {"雯", "wen", 3},
      {"晴", "qing", 3}, {"悦", "yue", 4}, {"可", "ke", 3},   {"馨", "xin", 4},  {"彤", "tong", 4}, {"若", "ruo", 2},
      {"曦", "xi", 2},   {"语", "yu", 3},  {"嫣", "yan", 2},  {"紫", "zi", 2},   {"月", "yue", 2},  {"颖", "ying", 3},
      {"丽", "li", 2},   {"娜", "na", 2},  {"敏", "min", 2},  {"慧", "hui", 3},  {"琳", "lin", 3},  {"倩", "qian", 3},
      {"芳", "fang", 2}, {"洁", "jie", 2}, {"蕾", "lei", 2},  {"璐", "lu", 2},   {"婉", "wan", 2},  {"清", "qing", 2},
      {"丹", "dan", 2},  {"妍", "yan", 3}, {"岚", "lan", 2},  {"玉", "yu", 2},   {"露", "lu", 2},   {"楠", "nan", 2},
      {"菲", "fei", 2},  {"芸", "yun", 2}, {"钰", "yu", 2},
  };
  return entries;
}

// Some entries sound alike, such as 子 and 梓 (zi) or 嘉 and 佳 (jia), so two different names can
// share a reading. Roster::SameSoundingPairs finds such names by comparing readings.
const std::vector<NameTable::Entry>& NameTable::SharedCharacters() {
  static const std::vector<Entry> entries = {
      {"子", "zi", 6},   {"一", "yi", 3}, {"文", "wen", 4}, {"嘉", "jia", 4}, {"思", "si", 4},
      {"晓", "xiao", 3}, {"梓", "zi", 4}, {"雨", "yu", 5},  {"佳", "jia", 5}, {"安", "an", 2},
  };
  return entries;
}

// Looks up each character and treats the first one alone as the surname, so 张子涵 gives "zhang
// zihan". A two-character surname would be split. The name must not be empty, as the first
// syllable is taken without a check.
QString NameTable::Pinyin(const QString& AName) {
  // The lambda runs on the first call only; later calls reuse the finished table.
  static const QHash<QChar, QString> readings = [] {
    QHash<QChar, QString> table;
    for (const auto* list : {&Surnames(), &BoyCharacters(), &GirlCharacters(), &SharedCharacters()})
      for (const Entry& entry : *list) {
        // Only the first UTF-16 unit becomes the key, so an entry must be a single character that
        // fits in one unit.
        const QChar character = QString::fromUtf8(entry.Character).at(0);
        // Readings need UTF-8 decoding as well: 吕 is stored as "lü", which is not plain ASCII.
        const QString reading = QString::fromUtf8(entry.Pinyin);
        // A character read differently in two lists would make the reading ambiguous.
        Q_ASSERT(!table.contains(character) || table.value(character) == reading);
        // A character in two lists, such as 康, is inserted twice. Where asserts are compiled out,
        // the later list's reading would replace the earlier one.
        table.insert(character, reading);
      }
    return table;
  }();
  QStringList syllables;
  for (const QChar character : AName) {
    const auto found = readings.constFind(character);
    if (found == readings.constEnd())
      qFatal("no pinyin for %s in %s", qPrintable(QString(character)), qPrintable(AName));
    syllables << *found;
  }
  // Surname apart, given name joined: the way rosters print readings.
  return syllables.first() + QLatin1Char(' ') + syllables.mid(1).join(QString());
}

// Compares the whole name, so a reserved name inside a longer one does not match. Roster asks this
// for invented names only and draws again on a match.
bool NameTable::IsReserved(const QString& AName) {
  static const QStringList reserved = {
      QStringLiteral("张一鸣"), QStringLiteral("王一博"), QStringLiteral("林俊杰"), QStringLiteral("王俊凯"),
      QStringLiteral("黄晓明"), QStringLiteral("陈思诚"), QStringLiteral("张家辉"), QStringLiteral("刘昊然"),
      QStringLiteral("赵丽颖"), QStringLiteral("李宇春"), QStringLiteral("刘诗诗"), QStringLiteral("关晓彤"),
      QStringLiteral("杨紫琪"), QStringLiteral("李佳琪"), QStringLiteral("张子枫"), QStringLiteral("王嘉尔"),
      QStringLiteral("周冬雨"), QStringLiteral("李一桐"), QStringLiteral("吴宣仪"), QStringLiteral("王菲"),
      QStringLiteral("李娜"),   QStringLiteral("刘翔"),   QStringLiteral("张杰"),   QStringLiteral("姚明"),
      QStringLiteral("吴磊"),   QStringLiteral("李晨"),   QStringLiteral("汪涵"),   QStringLiteral("谢娜"),
      QStringLiteral("王凯"),   QStringLiteral("黄轩"),   QStringLiteral("陈坤"),   QStringLiteral("李健"),
      QStringLiteral("林丹"),   QStringLiteral("杨洋"),   QStringLiteral("孙杨"),   QStringLiteral("马云"),
  };
  return reserved.contains(AName);
}

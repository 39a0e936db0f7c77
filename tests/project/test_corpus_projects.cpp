// The corpus's scripts of two real games check clean once their game's
// names are known: Gang Garrison 2, kept as a split project, and Super Mario
// Worker, a Game Maker 8.2 project folder. Each test lays out a small
// project in its game's layout holding the names the scripts use (from the
// games' public lists), puts each corpus script in its place, reads the
// project as the editor does and checks every script with its names.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <optional>

#include "files/ScriptFile.h"
#include "gml/Checker.h"
#include "gml/Messages.h"
#include "project/Extensions.h"
#include "project/FolderProject.h"
#include "tests/support/ExtensionWriter.h"
#include "tests/support/FileHelpers.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

const QString kCorpus = QStringLiteral(VESTREL_CORPUS);
const QString kGg2Prefix = u"Gang-Garrison-2__Gang-Garrison-2__Source__gg2__Scripts__"_s;
const QString kSmwPrefix = u"InnovationLeap__Super-Mario-Worker-Project-GM82__"_s;

QStringList Words(const char* text) {
  return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// The other scripts of Gang Garrison 2 that the corpus's scripts call.
const QStringList kGg2Scripts = Words(
    "__http_parse_header __http_parse_hex __http_prepare_request __http_resolve_url "
    "_gearSpecClassTeamContext _PluginPacketPush addEntity addGamemode AudioControlToggleMute "
    "buildSentry calculateAprilFools calculatePan calculateVolume character_init "
    "checkClasslimits checkpluginname clearPlayerDominations clientArenaEndRound ClientCreate "
    "ClientPlayerJoin ClientReserveSlot createGib CustomMapGetMapMD5 delta_mult "
    "deserializeState destroyGameplayObjects doEventArenaRestart doEventArenaWaitForPlayers "
    "doEventDestruction doEventDropIntel doEventFireWeapon doEventGeneratorDestroy "
    "doEventGrabIntel doEventReturnIntel doEventScoreIntel doEventSpawn doEventUberReady "
    "doEventUnlockCP doEventUpdateRewards domination_kills_delete domination_kills_get "
    "domination_kills_increase extractzip findDamageSourceIcon findInternalMapName "
    "GameServerDefineCommands getCharacterObject getEntityData getNumberOfOccupiedSlots "
    "ggon_decode ggon_duplicate_map ggon_map_to_list gunSetSolids gunUnsetSolids hasClassReward "
    "hasReward hmac_md5_bin http_new_get http_reason_phrase http_response_body "
    "http_response_body_progress http_response_body_size http_step initAllHeadPoses "
    "initCharacterSpritePrefixes initGear initializeDamageSources isBetaVersion "
    "load_map_rotation loadMetadata loadplugins menu_get_var nextMapInRotation parseUuid "
    "playsound promptRestartOrQuit read_binstring readClasslimitsFromIni receiveCompleteMessage "
    "receivestring recordDominationInLog recordEventInLog removePlayer resetRoundStats "
    "respawnEveryone rewardAuthStart rewardCreateChallenge room_goto_fix rooms_fix_views "
    "sendEventDropIntel sendEventPlayerDeath sendEventUpdateRewards sendLobbyRegistration "
    "serializeState ServerBalanceTeams ServerChangeMap ServerJoinUpdate ServerMessageString "
    "ServerPlayerChangeteam ServerPlayerJoin ServerPlayerLeave setChatBubble split "
    "stringToResource trim unhex unloadResources wallUnsetSolid write_binstring xmasTime");

// "name:arguments" a word: an extension package's functions.
std::vector<testing::WrittenFunction> Functions(const char* text) {
  std::vector<testing::WrittenFunction> functions;
  for (const QString& word : Words(text))
    functions.push_back({word.section(u':', 0, 0), word.section(u':', 1).toInt()});
  return functions;
}

// Its extension packages, with the functions the scripts call and their
// number of arguments as the packages' public sources declare them.
std::vector<testing::ExtensionWriter> Gg2Packages() {
  testing::ExtensionWriter networking;
  networking.name = u"Faucet Networking"_s;
  networking.files = {
      {u"faucetnet.dll"_s,
       Functions("append_file_to_buffer:2 buffer_bytes_left:1 buffer_create:0 buffer_destroy:1 "
                 "buffer_set_readpos:2 buffer_size:1 read_byte:1 read_string:2 read_ubyte:1 "
                 "read_uint:1 read_ushort:1 set_little_endian_global:1 socket_accept:1 "
                 "socket_destroy:1 socket_destroy_abortive:1 socket_error:1 "
                 "socket_has_error:1 socket_receivebuffer_size:1 socket_remote_ip:1 "
                 "socket_send:1 tcp_connect:2 tcp_eof:1 tcp_listen:1 tcp_receive:2 "
                 "tcp_receive_available:1 write_buffer:2 write_buffer_part:3 "
                 "write_buffer_to_file:2 write_byte:2 write_string:2 write_ubyte:2 "
                 "write_uint:2 write_ushort:2"),
       {}}};
  testing::ExtensionWriter forwarding;
  forwarding.name = u"Faucet Forwarding"_s;
  forwarding.files = {
      {u"faucetforwarding.dll"_s,
       Functions("upnp_discover:1 upnp_error_string:1 upnp_forward_port:4 upnp_set_description:1"),
       {}}};
  testing::ExtensionWriter dll;
  dll.name = u"GG2DLL"_s;
  dll.files = {
      {u"GG2DLL.dll"_s, Functions("GG2DLL_compute_MD5:1 GG2DLL_embed_PNG_leveldata:2"), {}}};
  return {networking, forwarding, dll};
}

// The other scripts of Super Mario Worker that the corpus's scripts call.
const QStringList kSmwScripts = Words(
    "_NF_W_CreateArgs bgm_palette_data blocks_palette_data corpse_anim Create_Scenario "
    "debug_log draw_prefs_highlight draw_shell draw_spike ec_convert_file ed_autopair_place "
    "ed_autopair_ui ed_bonus_draw ed_delete_at ed_enemy_draw ed_hit ed_keyrow ed_light_click "
    "ed_light_draw ed_mark_draw ed_mark_label ed_net_add_line ed_net_broadcast ed_net_cleanup "
    "ed_net_handle_message ed_net_host ed_net_init ed_net_notify ed_net_ops_request_full "
    "ed_net_ops_send_delete ed_net_ops_send_file ed_net_ops_send_grid ed_net_ops_send_resize "
    "ed_net_ops_send_update ed_net_players_leave_by_sock ed_net_rebuild_ids "
    "ed_net_replay_pending ed_net_send_chat ed_net_send_cursor ed_net_send_goodbye "
    "ed_net_send_hello ed_net_send_to ed_net_trace ed_net_write_str ed_place_block "
    "ed_place_bonus ed_place_enemy ed_place_marker ed_place_passage ed_place_scenery "
    "ed_play_bgm ed_prefs_page ed_region_commit ed_region_draw ed_region_recalc "
    "ed_region_select ed_resize_level ed_scenery_draw ed_scenery_label ed_tool_camera "
    "ed_tool_fish ed_tool_goldfly ed_tool_jumpturtle ed_tool_water fw_draw_set_font "
    "fw_draw_text fw_ensure_font fw_release_cache fw_set_render_scale fw_string_width "
    "GZ_DeCompressFile input_sync_step is_button_pressed Load_Script_Main Load_Script_Masta "
    "mm_play_ext mm_stop_all_ext music_list_update Music_Play raccoon_tail_hit_check "
    "Save_Script_Main self_coto_check string_replace_char SXMS_C_Stop test_bound transA "
    "UserPause_Start yes_no");

// The functions the scripts call from the game's extension packages (its
// settings/extensions.txt names Game Maker 8.2 DirectX9 and MaizeMusic),
// whose descriptions the test has none of: each call of one is a warning
// that names the packages, and nothing else is.
const QStringList kSmwExtensionCalls = Words(
    "buffer_clear buffer_create buffer_set_pos buffer_write_u16 buffer_write_u32 "
    "buffer_write_u8 clamp get_timer listener_accept listener_exists listener_pending mm_free "
    "mm_get_length mm_get_position mm_get_volume mm_music_free mm_music_load mm_play "
    "mm_set_position mm_set_volume mm_stop socket_connect socket_create socket_exists "
    "socket_get_state socket_read_message socket_receive socket_send");

QByteArray ResourceList(const QStringList& resources, const QStringList& groups) {
  QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<resources>\n";
  for (const QString& group : groups)
    xml += "  <resource name=\"" + group.toUtf8() + "\" type=\"GROUP\"/>\n";
  for (const QString& name : resources)
    xml += "  <resource name=\"" + name.toUtf8() + "\" type=\"RESOURCE\"/>\n";
  return xml + "</resources>\n";
}

// The corpus files whose names start with `prefix`, and what follows it.
QStringList CorpusFiles(const QString& prefix) {
  QStringList rests;
  for (const QString& file : QDir(kCorpus).entryList({prefix + u"*.gml"_s}, QDir::Files))
    rests << file.mid(prefix.size());
  return rests;
}

// A corpus name keeps the path with "/" as "__"; a name of the game's may
// begin with "_" or "__" itself ("Faucet HTTP____http_client_step.gml" is
// "Faucet HTTP/__http_client_step.gml").
QString PathOf(const QString& rest) {
  QStringList parts;
  QString carried;
  for (const QString& part : rest.split(u"__"_s)) {
    if (part.isEmpty()) {
      carried += u"__"_s;
      continue;
    }
    parts << carried + part;
    carried.clear();
  }
  return parts.join(u'/');
}

struct Checked {
  QStringList errors;
  QStringList warnings;  // "NAME" of each unknown call that may be an extension's
  QStringList others;    // any other warning
};

// Checks each of `files` with `names`, as the editor shows the file.
Checked CheckFiles(const QStringList& files, const GameNames& names) {
  Checked checked;
  for (const QString& file : files) {
    QString error;
    const std::optional<ScriptContent> content = ReadScriptFile(file, &error);
    if (!content) {
      checked.errors << file + u": "_s + error;
      continue;
    }
    for (const gml::Diagnostic& d : gml::CheckGml(content->text, GameMakerVersion::Gm81, &names)) {
      const QString where = QDir(file).dirName() + u':' + QString::number(d.line) + u' ';
      if (d.severity == gml::Severity::kError)
        checked.errors << where + gml::MessageText(d);
      else if (d.message == gml::Message::kUnknownMaybeExtension)
        checked.warnings << d.words[0];
      else
        checked.others << where + gml::MessageText(d);
    }
  }
  return checked;
}

}  // namespace

class CorpusProjectsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    if (CorpusFiles(kGg2Prefix).isEmpty() || CorpusFiles(kSmwPrefix).isEmpty())
      QSKIP("the corpus of real scripts is not there");
  }

  // Gang Garrison 2's scripts sit in Source/gg2/Scripts/<groups>/; its
  // packages' descriptions are in the extensions folder. Every script is
  // clean, and a script called by a misspelt name is an error.
  void gangGarrisonScriptsAreClean() {
    QTemporaryDir dir;
    const QString root = dir.path() + u"/Source/gg2"_s;
    QVERIFY(QDir().mkpath(root + u"/Scripts"_s));
    QVERIFY(QDir().mkpath(root + u"/Objects/Networking"_s));
    QVERIFY(QDir().mkpath(dir.path() + u"/extensions"_s));
    WriteAll(root + u"/Global Game Settings.xml"_s, "<settings>\n</settings>\n");
    WriteAll(root + u"/Constants.xml"_s,
             "<constants>\n  <constant name=\"TEAM_RED\" value=\"0\"/>\n"
             "  <constant name=\"TEAM_BLUE\" value=\"1\"/>\n"
             "  <constant name=\"CLASS_SCOUT\" value=\"0\"/>\n</constants>\n");
    WriteAll(root + u"/Extension Packages.xml"_s,
             "<extensionPackages>\n  <package>Faucet Networking</package>\n"
             "  <package>Faucet Forwarding</package>\n  <package>GG2DLL</package>\n"
             "</extensionPackages>\n");
    WriteAll(root + u"/Objects/_resources.list.xml"_s,
             ResourceList({u"Player"_s, u"LevelEntity"_s}, {u"Networking"_s}));
    WriteAll(root + u"/Objects/Networking/_resources.list.xml"_s,
             ResourceList({u"Client"_s, u"GameServer"_s, u"JoiningPlayer"_s}, {}));
    for (const testing::ExtensionWriter& package : Gg2Packages())
      WriteAll(dir.path() + u"/extensions/"_s + package.name + u".ged"_s, package.Write());

    // Each group's list names its scripts and the groups below it.
    std::map<QString, std::pair<QStringList, QStringList>> lists;  // folder: scripts, groups
    lists[QString()].first = kGg2Scripts;
    QStringList files;
    for (const QString& rest : CorpusFiles(kGg2Prefix)) {
      const QString path = PathOf(rest);
      QString folder = path.contains(u'/') ? path.section(u'/', 0, -2) : QString();
      lists[folder].first << path.section(u'/', -1).chopped(4);
      for (QString child = folder; !child.isEmpty();) {
        const QString parent = child.contains(u'/') ? child.section(u'/', 0, -2) : QString();
        QStringList& groups = lists[parent].second;
        if (!groups.contains(child.section(u'/', -1))) groups << child.section(u'/', -1);
        child = parent;
      }
      const QString target = root + u"/Scripts/"_s + path;
      QVERIFY(QDir().mkpath(QFileInfo(target).path()));
      QVERIFY(QFile::copy(QDir(kCorpus).filePath(kGg2Prefix + rest), target));
      files << target;
    }
    for (const auto& [folder, entries] : lists) {
      const QString list_folder = root + u"/Scripts/"_s + folder;
      QVERIFY(QDir().mkpath(list_folder));
      WriteAll(list_folder + u"/_resources.list.xml"_s,
               ResourceList(entries.first, entries.second));
    }

    // Every script, however deep in its groups, finds its project, and the
    // project finds every script.
    for (const QString& file : files)
      QCOMPARE(FindProjectAbove(file), root + u"/Global Game Settings.xml"_s);
    const ProjectRead read = ReadProject(FindProjectAbove(files.constFirst()));
    QVERIFY2(read.ok, qPrintable(read.error));
    qsizetype with_code = 0;
    for (const GameScript& script : read.project.scripts) with_code += !script.code.isEmpty();
    QCOMPARE(with_code, files.size());
    const GameNames names = NamesOf(read.project, dir.path() + u"/extensions"_s);
    QCOMPARE(names.unlisted_extensions, QStringList());

    const Checked checked = CheckFiles(files, names);
    QCOMPARE(checked.errors, QStringList());
    QCOMPARE(checked.warnings, QStringList());
    QCOMPARE(checked.others, QStringList());

    // One call misspelt: the error Game Maker gives.
    const QString misspelt = root + u"/Scripts/Events/doEventPlayerDeath.gml"_s;
    QByteArray text = ReadAll(misspelt);
    QVERIFY(text.contains("recordKillInLog("));
    text.replace("recordKillInLog(", "recordKilInLog(");
    WriteAll(misspelt, text);
    QCOMPARE(CheckFiles({misspelt}, names).errors.size(), 1);
    QVERIFY(CheckFiles({misspelt}, names)
                .errors[0]
                .endsWith(u"Неизвестная функция или скрипт: recordKilInLog"_s));
  }

  // Super Mario Worker's scripts are scripts/NAME.gml and its objects'
  // events objects/NAME.gml, with the names in each folder's index.yyd. No
  // script has an error; the only warnings are the calls of its packages'
  // functions, whose lists are not known, and a misspelt script name is one
  // of them for that reason.
  void superMarioWorkerScriptsAreClean() {
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char* folder : {"scripts", "objects", "settings"})
      QVERIFY(QDir(root).mkpath(QString::fromLatin1(folder)));
    WriteAll(root + u"/Super Mario Worker.gm82"_s, "gm82_version=5\n");
    WriteAll(root + u"/settings/extensions.txt"_s, "Game Maker 8.2 DirectX9\nMaizeMusic\n");
    QStringList scripts = kSmwScripts;
    QStringList objects;
    QStringList files;
    for (const QString& rest : CorpusFiles(kSmwPrefix)) {
      const QString path = PathOf(rest);
      (path.startsWith(u"scripts/"_s) ? scripts : objects) << path.section(u'/', -1).chopped(4);
      QVERIFY(QFile::copy(QDir(kCorpus).filePath(kSmwPrefix + rest), root + u'/' + path));
      files << root + u'/' + path;
    }
    WriteAll(root + u"/scripts/index.yyd"_s, scripts.join(u'\n').toUtf8() + '\n');
    WriteAll(root + u"/objects/index.yyd"_s, objects.join(u'\n').toUtf8() + '\n');

    QCOMPARE(FindProjectAbove(files.constFirst()), root + u"/Super Mario Worker.gm82"_s);
    const ProjectRead read = ReadProject(root);
    QVERIFY2(read.ok, qPrintable(read.error));
    const GameNames names = NamesOf(read.project);

    const Checked checked = CheckFiles(files, names);
    QCOMPARE(checked.errors, QStringList());
    QCOMPARE(checked.others, QStringList());
    QVERIFY(!checked.warnings.isEmpty());
    for (const QString& call : checked.warnings)
      QVERIFY2(kSmwExtensionCalls.contains(call), qPrintable(call));

    const QString misspelt = root + u"/scripts/ed_net_join.gml"_s;
    QByteArray text = ReadAll(misspelt);
    QVERIFY(text.contains("ed_net_init("));
    text.replace("ed_net_init(", "ed_net_int(");
    WriteAll(misspelt, text);
    QVERIFY(CheckFiles({misspelt}, names).warnings.contains(u"ed_net_int"_s));
  }
};

}  // namespace vestrel

QTEST_GUILESS_MAIN(vestrel::CorpusProjectsTest)
#include "test_corpus_projects.moc"

/*
 * Holds the game's tuning values as changeable static state that including code reads directly,
 * and declares the table-driven reading that fills them. loadNumbers picks the global file and
 * readNumbersFile takes a path, but both write the same members, so the latest read decides the
 * values for the whole process. Each eNumberKey row ties a key to the address of its member, and
 * one eNumbersReadContext carries the entries through the two typed readers. The members are plain
 * variables without locks, so a read of a file must not overlap with another thread using them.
 */
#pragma once

#include <fstream>
#include <map>
#include <string>

// The tuning numbers: one static member per key of the tuning file, named
// like its key. The suffix gives the type: "_i" an integer, "_d" a double,
// "_b" a flag kept as an integer 0 or 1. Every value starts at its default
// and is set again by each load of a tuning file.
class eNumbers {
public:
    // The initializer is the value seen before any file is read, while a read takes its default
    // from the key's defaultValue in the table. Keep the two equal, here 350, or a file without
    // the key would change the value. Being inline, each member is defined by this header alone,
    // with one object shared by all the sources that include it.
    static inline int day_length_i = 350;
    static inline double elite_housing_tax_mult_d = 1.0;
    static inline double common_housing_tax_mult_d = 1.0;
    static inline double wage_mult_d = 1.0;
    static inline int reinforcements_travel_time_i = 50;
    static inline int army_travel_time_i = 200;
    static inline int ai_invasion_months_break_i = 30;
    // Kept as int and not bool because eNumberKey has pointers to int and double alone; a flag is
    // read through the same path as any other integer.
    static inline int invasion_appear_at_places_b = 0;
    static inline double army_strength_horseman_mult_d = 1.5;
    static inline int rabble_divisor_i = 6;
    // This value and the next share the default 8 but are separate keys, so a file that changes
    // one leaves the other at 8.
    static inline int soldiers_per_banner_i = 8;
    static inline int soldiers_per_ares_artemis_banner_i = 8;
    static inline int earthquake_progress_period_i = 500;
    // Boar, deer and wolf each have their own limit and period. All three start at 8 and 4000, yet
    // changing one kind leaves the other two as they were.
    static inline int boar_max_count_i = 8;
    static inline int boar_spawn_period_i = 4000;
    static inline int deer_max_count_i = 8;
    static inline int deer_spawn_period_i = 4000;
    static inline int wolf_max_count_i = 8;
    static inline int wolf_spawn_period_i = 4000;
    static inline int wolf_hunt_wait_i = 20;
    static inline int wolf_hunt_distance_i = 60;
    // These are periods, so a larger number means less often: the default 100000 below stands for
    // one fifth of the rate of 20000. To speed something up, lower its number.
    static inline int olive_press_processing_period_i = 20000;
    static inline int winery_processing_period_i = 20000;
    static inline int armory_processing_period_i = 40000;
    static inline int sculpture_studio_processing_period_i = 100000;
    static inline int farm_ripe_period_i = 15000;
    static inline int shepherd_goatherd_max_distance_i = 40;
    static inline int shepherd_goatherd_max_groom_i = 20;
    static inline int shepherd_goatherd_groom_time_i = 1000;
    static inline int shepherd_goatherd_collect_time_i = 2000;
    static inline int shepherd_goatherd_wait_time_i = 2000;
    static inline int sheep_max_groom_i = 15;
    static inline int goat_max_groom_i = 10;
    static inline int animal_move_range_i = 5;
    static inline int corral_processing_period_i = 10000;
    static inline int corral_take_period_i = 10000;
    static inline int corral_kill_period_i = 10000;
    static inline int corral_replace_period_i = 10000;
    static inline int cattle_mature_period_i = 25000;
    static inline int urchin_quay_unpack_time_i = 10000;
    static inline int fishery_boat_build_time_i = 40000;
    static inline int fishery_unpack_time_i = 10000;
    static inline int hunting_lodge_wait_period_i = 5000;
    static inline int mint_drachmas_per_silver_i = 50;
    static inline int spread_fire_period_i = 50000;
    static inline int fire_collapse_period_i = 50000;
    static inline int ruins_fire_end_period_i = 10000;
    static inline int maintenance_decrement_period_i = 2000;
    // A multiplier, a base increment and an exponent form one set, and the same trio returns for
    // the other risks below. They are doubles so that a file can give fractions. A small change to
    // the exponent can outweigh a large one to the multiplier: 10 to the power 4 is 10000, to the
    // power 3 only 1000.
    static inline double fire_risk_period_multiplier_d = 10.0;
    static inline double fire_risk_period_base_increment_d = 10.0;
    static inline double fire_risk_period_exponent_d = 4.0;
    static inline double collapse_risk_period_multiplier_d = 10.0;
    static inline double collapse_risk_period_base_increment_d = 10.0;
    static inline double collapse_risk_period_exponent_d = 4.0;
    static inline int house_culture_decrement_period_i = 20000;
    static inline int house_water_decrement_period_i = 7500;
    static inline int house_hygiene_decrement_period_i = 25000;
    // This set is not laid out like the risk sets: its second value is a base multiplier with
    // default 1000.0, where they have a base increment with default 10.0. Values can't be carried
    // over from one to the other.
    static inline double house_heal_plague_period_multiplier_d = 10.0;
    static inline double house_heal_plague_period_base_multiplier_d = 1000.0;
    static inline double house_heal_plague_period_exponent_d = 4.0;
    static inline double house_plague_risk_period_multiplier_d = 10.0;
    static inline double house_plague_risk_period_base_increment_d = 10.0;
    static inline double house_plague_risk_period_exponent_d = 4.0;
    static inline int house_disgruntled_remove_period_i = 500000;
    // This set and the next start with exponent 3.0, unlike the fire, collapse and plague sets
    // with 4.0.
    static inline double house_disgruntled_risk_period_multiplier_d = 10.0;
    static inline double house_disgruntled_risk_period_base_increment_d = 10.0;
    static inline double house_disgruntled_risk_period_exponent_d = 3.0;
    static inline double house_leave_risk_period_multiplier_d = 10.0;
    static inline double house_leave_risk_period_base_increment_d = 10.0;
    static inline double house_leave_risk_period_exponent_d = 3.0;
    static inline int house_satisfaction_update_period_i = 7500;
    static inline int house_disgruntled_spawn_period_i = 10000;
    static inline int house_sick_spawn_period_i = 10000;
    static inline int heros_hall_arrival_period_i = 15000;
    static inline int heros_hall_spawn_period_i = 5000;
    static inline int horse_ranch_wheat_use_period_i = 1000;
    static inline int horse_ranch_horse_spawn_period_i = 40000;
    static inline int patroler_max_distance_i = 40;
    static inline int patroler_wait_time_i = 5000;
    static inline int patroler_source_spawn_period_i = 10000;
    static inline int artisan_wait_time_i = 2000;
    static inline int artisan_build_time_i = 6000;
    static inline int tower_spawn_period_i = 5000;
    static inline int trader_spawn_period_i = 30000;
    static inline int two_way_trade_max_i = 4;
    static inline int chariot_building_time_i = 20000;
    static inline int olive_tree_ripe_period_i = 40000;
    static inline int vine_ripe_period_i = 40000;
    static inline int orange_tree_ripe_period_i = 40000;
    // Factors for a ripening period, so above 1 lengthens it and below 1 shortens it. 0.333 is
    // only close to the inverse of 3.0: 40000 times 0.333 is 13320, not 13333, and applying both
    // factors does not lead back exactly to the start.
    static inline double tree_vine_fully_ripe_period_multiplier_d = 2.0;
    static inline double tree_vine_blessed_fully_ripe_period_multiplier_d = 3.0;
    static inline double tree_vine_blessed_ripe_period_multiplier_d = 0.333;
    static inline double tree_vine_cursed_fully_ripe_period_multiplier_d = 0.333;
    static inline double tree_vine_cursed_ripe_period_multiplier_d = 3.0;
    static inline int marble_collect_period_i = 10000;
    static inline int bronze_collect_period_i = 10000;
    static inline int silver_collect_period_i = 10000;
    static inline int wood_collect_period_i = 10000;
    static inline int fish_collect_period_i = 10000;
    static inline int urchin_collect_period_i = 10000;
    static inline int grower_max_distance_i = 40;
    static inline int grower_max_groom_i = 5;
    static inline int grower_work_time_i = 2000;
    static inline int grower_spawn_wait_time_i = 5000;
    static inline int monster_attack_range_i = 10;
    // The four levels run from passive to aggressive, and the period falls by 2000 at each step,
    // from 14000 to 8000, so that a higher level attacks more often. Keep that order when changing
    // one of them.
    static inline int passive_monster_attack_period_i = 14000;
    static inline int active_monster_attack_period_i = 12000;
    static inline int very_active_monster_attack_period_i = 10000;
    static inline int aggressive_monster_attack_period_i = 8000;
    // The invasion periods also fall as the level rises, but not in even steps: 1000000, 600000,
    // 400000, 200000 on land. The water values start lower, at 800000, and end at half the land
    // value, 100000.
    static inline int passive_land_monster_invade_period_i = 1000000;
    static inline int active_land_monster_invade_period_i = 600000;
    static inline int very_active_land_monster_invade_period_i = 400000;
    static inline int aggressive_land_monster_invade_period_i = 200000;
    static inline int passive_water_monster_invade_period_i = 800000;
    static inline int active_water_monster_invade_period_i = 400000;
    static inline int very_active_water_monster_invade_period_i = 200000;
    static inline int aggressive_water_monster_invade_period_i = 100000;
    // Here the order is reversed: the period grows with the level, from 20000 to 50000, on land
    // and water alike. Don't sort these to match the attack and invasion periods above.
    static inline int passive_land_monster_move_around_period_i = 20000;
    static inline int active_land_monster_move_around_period_i = 30000;
    static inline int very_active_land_monster_move_around_period_i = 40000;
    static inline int aggressive_land_monster_move_around_period_i = 50000;
    static inline int passive_water_monster_move_around_period_i = 20000;
    static inline int active_water_monster_move_around_period_i = 30000;
    static inline int very_active_water_monster_move_around_period_i = 40000;
    static inline int aggressive_water_monster_move_around_period_i = 50000;
    // 450 is far below the 250000 of the next key. No unit is given for the periods here, so look
    // at the code that counts a period before copying a value from one key to another.
    static inline int friendly_god_visit_period_i = 450;
    static inline int god_help_period_i = 250000;
    static inline int god_help_attack_period_i = 500000;
    static inline int god_help_attack_player_period_i = 250000;
    static inline int god_attack_curse_period_i = 6000;
    static inline int god_attack_curse_range_i = 10;
    static inline int god_attack_attack_period_i = 12000;
    static inline int god_attack_attack_range_i = 10;
    static inline int god_attack_aggressive_attack_period_i = 8000;
    // The targeted periods start shorter than their untargeted counterparts, 3000 against 6000 for
    // the curse and 4000 against 12000 for the attack, while the ranges are all 10.
    static inline int god_attack_targeted_curse_period_i = 3000;
    static inline int god_attack_targeted_curse_range_i = 10;
    static inline int god_attack_targeted_attack_period_i = 4000;
    static inline int god_attack_targeted_attack_range_i = 10;
    static inline int god_attack_god_fight_range_i = 10;
    static inline int god_attack_apollo_plague_period_i = 7500;
    static inline int god_attack_apollo_plague_range_i = 10;
    static inline int god_attack_aphrodite_evict_period_i = 3500;
    static inline int god_attack_aphrodite_evict_range_i = 10;
    static inline int god_visit_soldier_attack_period_i = 2500;
    static inline int god_visit_soldier_attack_range_i = 10;
    static inline int god_visit_bless_period_i = 18000;
    static inline int god_visit_bless_range_i = 10;
    static inline int god_visit_patrol_distance_i = 100;
    static inline int god_visit_move_around_time_i = 25000;
    static inline int god_worshipped_soldier_attack_period_i = 2500;
    static inline int god_worshipped_soldier_attack_range_i = 10;
    static inline int god_worshipped_bless_period_i = 6000;
    static inline int god_worshipped_bless_range_i = 10;
    static inline int soldier_being_attacked_call_range_i = 2;
    static inline int tower_hp_i = 5000;
    static inline int tower_range_i = 8;
    // Attack values are doubles because they lie below one: as integers 0.5 here and 0.05 further
    // down would both become 0.
    static inline double tower_attack_d = 0.5;
    static inline int wall_hp_i = 2000;
    static inline int wall_archer_range_i = 8;
    static inline double wall_archer_attack_d = 0.5;
    // Rabble, spearthrower and archer start with the same three values, 300, 4 and 0.05, but none
    // is derived from another; a change meant for all three has to be made three times.
    static inline int rabble_hp_i = 300;
    static inline int rabble_range_i = 4;
    static inline double rabble_attack_d = 0.05;
    static inline int spearthrower_hp_i = 300;
    static inline int spearthrower_range_i = 4;
    static inline double spearthrower_attack_d = 0.05;
    static inline int archer_hp_i = 300;
    static inline int archer_range_i = 4;
    static inline double archer_attack_d = 0.05;
    // From here to the watchman there is no range key, so a tuning file can change hit points and
    // attack of these kinds but has no entry for their range.
    static inline int hoplite_hp_i = 500;
    static inline double hoplite_attack_d = 0.5;
    static inline int chariot_hp_i = 500;
    static inline double chariot_speed_d = 1.5;
    static inline double chariot_attack_d = 0.6;
    static inline int horseman_hp_i = 500;
    static inline double horseman_speed_d = 1.5;
    static inline double horseman_attack_d = 0.6;
    static inline int watchman_hp_i = 200;
    static inline double watchman_attack_d = 0.5;
    static inline int watchman_satisfaction_provide_i = 25;
    static inline int defend_city_max_killed_i = 6;
    static inline int defend_city_talos_max_killed_i = 16;
    static inline int attack_city_max_killed_i = 4;
    static inline int attack_city_ares_max_killed_i = 8;
    static inline int basic_vendor_max_resource_take_distance_i = 60;
    static inline int horse_vendor_max_resource_take_distance_i = 200;
    static inline int resource_building_max_resource_give_distance_i = 60;
    static inline int processing_building_max_resource_take_distance_i = 60;
    static inline int trireme_wharf_max_resource_take_distance_i = 60;
    static inline int trireme_wharf_build_time_i = 100000;
    static inline int trireme_wharf_build_stages_i = 3;

    // Sets every value to its default.
    static void setDefaults();
    // The largest value the tuning file may give the integer member (the
    // member itself, e.g. eNumbers::day_length_i); its value when it has no
    // key.
    static int largest(const int& member);
};

// One key of the tuning table: its name, the member it fills (integer or
// double) and its default and range.
struct eNumberKey {
    // The text matched against the file, so renaming a key makes existing files lose their entry
    // for it. It is a bare pointer and must outlive the table, as a string literal does.
    const char* key;
    // One row type serves both number types, hence two pointers, of which the row uses the one
    // fitting its member. They point at the live statics of eNumbers, so writing through them
    // takes effect at once.
    int* intValue;
    double* doubleValue;
    // The default and both limits are doubles for integer keys too. A double holds every 32-bit
    // integer exactly, so even 1000000 comes through unchanged.
    double defaultValue;
    double minimum;
    double maximum;
};

// The keys in file order.
extern const eNumberKey gNumberKeys[];
// The array is declared without a size, so sizeof and range-for can't be used on it from outside
// its source; loops over the keys need this count.
extern const int gNumberKeyCount;

// What the per-key readers share while one tuning file is read.
struct eNumbersReadContext {
    // False until the file turns out to have no entries; it tells the per-key readers whether they
    // are filling a new file.
    bool rewrite = false;           // the file is being rewritten with defaults
    // Opens nothing when constructed. It also makes the context impossible to copy, which is why
    // the readers take it by reference.
    std::ofstream file;             // the rewritten file
    // Sorted by key, not by position in the file, and holding one text per key. The order of a
    // rewritten file therefore has to come from gNumberKeys.
    std::map<std::string, std::string> table; // keys and value texts read
};

// Reads the global tuning file: programFolder() + "../numbers.txt", asked
// again at each call.
void loadNumbers();
// Reads the tuning file at path into every value; a file that yields no
// entries is rewritten with every key and its default.
void readNumbersFile(const std::string& path);
// value is the member itself, so the result is stored straight into the shared state. The limits
// are int here but double in eNumberKey, and a fraction in an integer row would be lost in the
// conversion.
void readNumberInt(eNumbersReadContext& context, const std::string& key,
                   int& value, int defaultValue, int minimum, int maximum);
// The counterpart for "_d" keys, sharing the same context, so integer and double keys can
// alternate in one pass and still keep their file order.
void readNumberDouble(eNumbersReadContext& context, const std::string& key,
                      double& value, double defaultValue, double minimum,
                      double maximum);

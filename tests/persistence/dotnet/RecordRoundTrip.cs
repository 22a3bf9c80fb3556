// Writes and reads the level result records with the platform's own binary formatter, so the
// tests can check that both sides read each other's files to the same values.
// Usage: RecordRoundTrip.exe write FILE < items   |   RecordRoundTrip.exe read FILE > items
// Each item line: levelID stars lineCount lineLengthBits costTimeBits (floats as raw 32-bit ints),
// preceded by one line "version N".
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class GameLevelRecordItem {
    public int levelID;
    public int stars;
    public int lineCount;
    public float lineLength;
    public float costTime;
}

[Serializable]
public class GameLevelRecordDataFormat {
    public List<GameLevelRecordItem> recordItems;
    public int version;
}

public static class RecordRoundTrip {
    static float FromBits(string s) { return BitConverter.ToSingle(BitConverter.GetBytes(int.Parse(s)), 0); }
    static int ToBits(float f) { return BitConverter.ToInt32(BitConverter.GetBytes(f), 0); }

    public static int Main(string[] args) {
        if (args.Length != 2) return 2;
        var formatter = new BinaryFormatter();
        if (args[0] == "write") {
            var data = new GameLevelRecordDataFormat { recordItems = new List<GameLevelRecordItem>() };
            string line;
            while ((line = Console.ReadLine()) != null) {
                var f = line.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
                if (f.Length == 0) continue;
                if (f[0] == "version") { data.version = int.Parse(f[1]); continue; }
                if (f[0] == "null-list") { data.recordItems = null; continue; }
                data.recordItems.Add(new GameLevelRecordItem {
                    levelID = int.Parse(f[0]), stars = int.Parse(f[1]), lineCount = int.Parse(f[2]),
                    lineLength = FromBits(f[3]), costTime = FromBits(f[4]) });
            }
            using (var stream = File.Create(args[1])) formatter.Serialize(stream, data);
            return 0;
        }
        if (args[0] == "read") {
            object root;
            using (var stream = File.OpenRead(args[1])) root = formatter.Deserialize(stream);
            var data = (GameLevelRecordDataFormat)root;
            Console.WriteLine("version " + data.version);
            if (data.recordItems == null) { Console.WriteLine("null-list"); return 0; }
            foreach (var i in data.recordItems)
                Console.WriteLine(i.levelID + " " + i.stars + " " + i.lineCount + " " + ToBits(i.lineLength) + " " + ToBits(i.costTime));
            return 0;
        }
        return 2;
    }
}
